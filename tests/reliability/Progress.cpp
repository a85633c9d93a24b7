/*
 * Reduces the race and shop stores to one map of named numbers in which more is better, so that
 * two moments can be compared key by key. Memory and disk go through the same constructor and
 * therefore give comparable figures.
 */
#include "reliability/Progress.h"

#include "engine/app/Device.h"
#include "engine/storage/LocalStores.h"
#include "game/data/Inventory.h"

#include <fmt/core.h>

namespace vrombo {

namespace {

// Anything but an object counts as empty, so a store without the table adds no figures.
Value::Object membersOf(const Value& value) {
    const auto* members = value.get<Value::Object>();
    return members ? *members : Value::Object{};
}

} // namespace

Progress Progress::inMemory() {
    return {device().stores().open("racedemo").data(), device().stores().open("shopdemo").data()};
}

Progress Progress::onDisk(const std::filesystem::path& saveDir) {
    return {StoreFile(saveDir / "racedemo.sav").read(), StoreFile(saveDir / "shopdemo.sav").read()};
}

Progress::Progress(const Value& raceStore, const Value& shopStore) {
    // Times are negated because less is better: an improvement from 41.5 to 40 becomes a rise from
    // -41.5 to -40. Members that are not numbers are left out.
    for (const auto& [key, value] : membersOf(raceStore["data"]))
        if (const std::optional<double> number = value.number())
            figures_[key] = key.ends_with(Inventory::RACE_TIME) ? -*number : *number;
    // The table name in the key keeps a world and a skin with the same id apart.
    for (const std::string_view table : {Inventory::WORLDS, Inventory::SKINS})
        for (const auto& [id, owned] : membersOf(shopStore["data"][table]))
            figures_[fmt::format("{}.{}", table, id)] = owned.truthy() ? 1 : 0;
}

std::vector<std::string> Progress::lostSince(const Progress& earlier) const {
    std::vector<std::string> lost;
    // Keys that are new since `earlier` are ignored, and an equal figure is no loss.
    for (const auto& [key, figure] : earlier.figures_)
        if (const auto now = figures_.find(key); now == figures_.end() || now->second < figure)
            lost.push_back(key);
    return lost;
}

bool Progress::hasResult(int campaignLevel) const {
    return figures_.contains(fmt::format("{}{}{}", Inventory::RACE_PREFIX, campaignLevel, Inventory::RACE_RESULT));
}

} // namespace vrombo
