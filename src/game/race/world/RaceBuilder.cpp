/*
 * Turns the level's records into world objects, layer by layer, and gathers a report of what went
 * wrong. Each record is built on its own, so a faulty one is skipped and the rest go on. The
 * background joins after the records, then the world gets its initial deactivation, and listeners
 * are told last, when world and report are complete.
 */
#include "game/race/world/RaceBuilder.h"

#include "base/Error.h"
#include "base/Log.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/CarsData.h"
#include "game/data/RacesData.h"
#include "game/race/decor/BgObject.h"
#include "game/race/world/ClassRules.h"
#include "game/race/world/VekGameCore.h"

namespace vrombo {

namespace {

// The index counts from 0 within its layer. A record without a name reads like "layer 0, record 3
// ()".
std::string describe(const ObjectRecord& record, std::size_t layer, std::size_t index) {
    return fmt::format("layer {}, record {} ({})", layer, index, record.className);
}

} // namespace

std::vector<std::string> BuildReport::problems() const {
    std::vector<std::string> lines;
    lines.reserve(skipped.size() + unattached.size() + unknownClasses.size() + missingPictures.size());
    for (const std::string& record : skipped)
        lines.push_back("skipped " + record);
    for (const std::string& record : unattached)
        lines.push_back("no body under " + record);
    for (const std::string& name : unknownClasses)
        lines.push_back("no such class: " + name);
    for (const std::string& key : missingPictures)
        lines.push_back("no such picture: " + key);
    return lines;
}

void RaceBuilder::start() {
    VekGameCore& world = VekGameCore::instance();
    AssetsStorage& assets = AssetsStorage::instance();
    const LevelRecord& level = *RacesData::map();
    report_ = {};
    // Cleared before building, so that the keys copied into the report at the end belong to this
    // level alone.
    assets.missingKeys.clear();

    RacesData::data.gravityY = level.settings.gravityY;
    for (std::size_t layer = 0; layer < level.layers.size(); ++layer)
        for (std::size_t index = 0; index < level.layers[layer].size(); ++index)
            build(level.layers[layer][index], layer, index);
    world.add(std::make_shared<BgObject>());
    // Runs after all objects have been added, so that it finds the complete world.
    world.initialDeactivate();

    report_.missingPictures = assets.missingKeys;
    complete.dispatch(*this);
}

void RaceBuilder::dispose() {
    complete.removeAll();
}

void RaceBuilder::build(const ObjectRecord& record, std::size_t layer, std::size_t index) {
    try {
        if (record.className.empty())
            throw Error("\"className\" is missing");
        // A rule takes precedence; the start point is only considered when no rule matches.
        if (const std::shared_ptr<LevelObject> object = objectFor(record, layer)) {
            // Comes before the object is added, so a record that throws here never enters the
            // world.
            object->create(record);
            VekGameCore::instance().add(object);
            // Such an object stays in the world and is merely reported.
            if (object->isUnattached())
                report_.unattached.push_back(describe(record, layer, index));
        } else if (record.className == RaceCars::START_POINT) {
            CarsData::cars.add(record);
        } else {
            // A set, so a name used by many records is listed once.
            report_.unknownClasses.insert(record.className);
        }
    } catch (const Error& error) {
        // Only `Error` is caught; other exceptions end the build.
        report_.skipped.push_back(fmt::format("{}: {}", describe(record, layer, index), error.what()));
        logError("RaceBuilder::build>>level {}: skipped {}", RacesData::map()->id, report_.skipped.back());
    }
}

} // namespace vrombo
