#include "game/assets/RaceAssetsLoader.h"

#include "base/Log.h"
#include "engine/assets/AssetManager.h"
#include "game/assets/AssetsList.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/CarsData.h"
#include "game/data/ErrorContext.h"
#include "game/data/Inventory.h"
#include "game/data/RacesData.h"

namespace vrombo {

namespace {

AssetManager& raceSet(AssetsStorage::RaceSet set) {
    return AssetsStorage::instance().getAssetsManager(set);
}

void enqueue(AssetsStorage::RaceSet set, std::vector<std::string> paths) {
    for (std::string& path : paths)
        raceSet(set).enqueue(std::move(path));
}

/// Reads the geometry file `name` of a loaded set into a `Table` and removes it from the set.
template <class Table>
Table takeGeometry(AssetManager& assets, const std::string& name) {
    const Value* content = assets.getObject(name);
    if (!content)
        throw Error("{}.geom is missing or is not JSON", name);
    Table table = within(name + ".geom", [&] { return Table::read(*content); });
    assets.removeObject(name);
    return table;
}

} // namespace

void RaceAssetsLoader::start() {
    AssetsStorage& storage = AssetsStorage::instance();
    theme_ = RacesData::theme();
    bike_ = CarsData::params.value().skinId = Inventory::instance().skin();

    // A set counts as absent from here until it is merged, so a load that fails is made again by the next race.
    if (!universalLoaded_)
        enqueue(AssetsStorage::UN, AssetsList::universal());
    if (currentTheme != theme_) {
        currentTheme = -1;
        storage.clearTheme();
        enqueue(AssetsStorage::THEME, AssetsList::theme(theme_));
    }
    if (currentBike != bike_) {
        currentBike = -1;
        storage.clearBike();
        enqueue(AssetsStorage::BIKE, AssetsList::bike(bike_));
    }
    storage.loadQueue({loading_, [this] { finish(); }});
}

void RaceAssetsLoader::dispose() {
    complete.removeAll();
    failed.removeAll();
}

void RaceAssetsLoader::finish() {
    try {
        // The order decides whose pivot wins when two sets use one name.
        if (currentBike != bike_)
            mergeBike();
        if (!universalLoaded_)
            mergeUniversal();
        if (currentTheme != theme_)
            mergeTheme();
    } catch (const Error& error) {
        logError("RaceAssetsLoader::finish>>{}", error.what());
        failed.dispatch(error.what());
        return;
    }
    complete.dispatch();
}

void RaceAssetsLoader::mergeBike() const {
    AssetManager& assets = raceSet(AssetsStorage::BIKE);
    AssetsStorage::instance().pivots.merge(LayoutData::take(assets, fmt::format("bike{}", bike_)).pivots);
    CarsData::geom[bike_] = takeGeometry<BikeGeometry>(assets, "bike");
    currentBike = bike_;
}

void RaceAssetsLoader::mergeUniversal() const {
    AssetsStorage& storage = AssetsStorage::instance();
    AssetManager& assets = raceSet(AssetsStorage::UN);
    storage.pivots.merge(LayoutData::take(assets, "un").pivots);
    LayoutData ingame = LayoutData::take(assets, "ingame");
    storage.pivots.merge(ingame.pivots);
    storage.layout = std::move(ingame.layout);
    storage.objects = takeGeometry<ObjectGeometryTable>(assets, "objects");
    universalLoaded_ = true;
}

/// A theme's pivots only place pictures, so a race goes ahead without them.
void RaceAssetsLoader::mergeTheme() const {
    AssetManager& assets = raceSet(AssetsStorage::THEME);
    try {
        if (const std::string name = fmt::format("theme{}", theme_); assets.getByteArray(name))
            AssetsStorage::instance().pivots.merge(LayoutData::take(assets, name).pivots);
    } catch (const Error& error) {
        logError("RaceAssetsLoader::mergeTheme>>{}", error.what());
    }
    currentTheme = theme_;
}

} // namespace vrombo
