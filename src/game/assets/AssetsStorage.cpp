/*
 * Owns the asset managers for the GUI and the race sets, and answers picture lookups from them.
 * The GUI set lives in static members that loadGui fills, while the race sets are queued through
 * getAssetsManager and then loaded by loadQueue. Failed lookups by getByKey and getFramesByKey
 * collect in missingKeys.
 */
#include "game/assets/AssetsStorage.h"

#include "base/Error.h"
#include "engine/assets/AssetManager.h"
#include "game/assets/AssetsList.h"
#include "game/data/GameConfig.h"

namespace vrombo {

AssetsStorage& AssetsStorage::instance() {
    static AssetsStorage storage;
    return storage;
}

AssetsStorage::AssetsStorage() {
    for (auto& set : sets_)
        set = std::make_unique<AssetManager>(GameConfig::scaleFactor);
}

AssetsStorage::~AssetsStorage() = default;

void AssetsStorage::loadGui(const Callback<>& onComplete) {
    guiAssets = std::make_shared<AssetManager>(GameConfig::scaleFactor);
    for (std::string& path : AssetsList::gui())
        guiAssets->enqueue(std::move(path));

    guiAssets->load(instance().loading_, [onComplete] {
        // Checked before the layout is taken, so onComplete never runs with an incomplete GUI set.
        if (!guiAssets->failures().empty())
            throw Error("{}", guiAssets->failures().front());
        LayoutData data = LayoutData::take(*guiAssets, "gui");
        guiPivots = std::move(data.pivots);
        guiLayout = std::move(data.layout);
        DEFAULT_BTN_BG_TEXTURE = guiAssets->getTexture("ok_btn");
        onComplete();
    });
}

TexturePtr AssetsStorage::getByKey(std::string_view key, RaceSet set) {
    TexturePtr texture = findByKey(key, set);
    if (!texture)
        missingKeys.emplace(key);
    return texture;
}

TexturePtr AssetsStorage::findByKey(std::string_view key, RaceSet set) const {
    // ANY is -1 and no index into sets_; passed on to getAssetsManager it would make at() throw.
    if (set != ANY)
        return getAssetsManager(set).getTexture(key);
    for (const auto& assets : sets_)
        if (TexturePtr texture = assets->getTexture(key))
            return texture;
    return nullptr;
}

std::vector<TexturePtr> AssetsStorage::getFramesByKey(std::string_view key, RaceSet set) {
    std::vector<TexturePtr> frames = getAssetsManager(set == ANY ? THEME : set).getTextures(key);
    if (frames.empty())
        missingKeys.emplace(key);
    return frames;
}

void AssetsStorage::loadQueue(const Callback<>& onComplete) {
    loadFrom(0, onComplete);
}

void AssetsStorage::loadFrom(std::size_t index, const Callback<>& onComplete) {
    // Each completion starts the next index, so 0, 1 and 2 load in turn and index 3 reports
    // completion.
    if (index == sets_.size())
        onComplete();
    else
        sets_[index]->load(loading_, [this, index, onComplete] { loadFrom(index + 1, onComplete); });
}

void AssetsStorage::clearTheme() {
    // The manager object itself stays in sets_, so getAssetsManager still has something to refer
    // to.
    sets_[THEME]->dispose();
}

void AssetsStorage::clearBike() {
    sets_[BIKE]->dispose();
}

} // namespace vrombo
