/*
 * Keeps the player's progress in two key-value stores, one for race results and one for the shop.
 * Worlds, bikes, the bike in use and the extra stars are also held in memory, and their setters
 * update both copies. Results and totals are read from the store on each query instead. `init`
 * creates the stores that nearly all other calls dereference, so it has to run first.
 */
#include "game/data/Inventory.h"

#include "base/Log.h"
#include "base/Text.h"
#include "framework/utils/SaveLocalUtil.h"
#include "game/data/GameData.h"
#include "game/data/RacesData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vrombo {

namespace {

/// Stands in for the time of a result that has none.
constexpr double NO_TIME = 100500; // s

// Level 3 has its stars under "r_3_r" in the campaign and under "rc_3_r" in the cyber zone.
// Progress already saved is found by these keys, so changing the format would lose it.
std::string raceKey(int zoneId, int raceId, std::string_view suffix) {
    const auto prefix = zoneId == GameData::CYBER ? Inventory::RACE_CYBER_PREFIX : Inventory::RACE_PREFIX;
    return fmt::format("{}{}{}", prefix, raceId, suffix);
}

/// Totals are summed wide and cut to an int here, since a store may hold any number.
int saturated(std::int64_t total) {
    using Limits = std::numeric_limits<int>;
    // A sum of 3000000000 becomes 2147483647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(total, Limits::min(), Limits::max()));
}

/// The numbers that a stored table marks true; none when the value is no table.
std::optional<std::set<int>> readFlags(const Value& stored) {
    // No table and an empty table are different answers: `init` writes a fresh table only for the
    // first.
    const auto* table = stored.get<Value::Object>();
    if (!table)
        return std::nullopt;
    std::set<int> numbers;
    // A key that is not numeric becomes NAN, so the one integer check judges all keys. The table
    // {"2": true, "3": false} gives {2}.
    for (const auto& [key, flag] : *table)
        if (const std::optional<int> number = Value(parseNumber(key).value_or(NAN)).integer(); number && flag == true)
            numbers.insert(*number);
    return numbers;
}

// Starts from an object, so that even an empty set is stored as a table and not as an absent
// value.
Value writeFlags(const std::set<int>& numbers) {
    Value table = Value::Object{};
    for (const int number : numbers)
        table.set(std::to_string(number), true);
    return table;
}

} // namespace

Inventory& Inventory::instance() {
    static Inventory inventory;
    return inventory;
}

// Both are defined here, where `SaveLocalUtil` is a complete type, because destroying a
// `unique_ptr` needs that.
Inventory::Inventory() = default;
Inventory::~Inventory() = default;

void Inventory::init() {
    raceSave_ = std::make_unique<SaveLocalUtil>("racedemo");
    shopSave_ = std::make_unique<SaveLocalUtil>("shopdemo");
    additionalStars_ = raceSave_->getValue(AD_STARS).integer().value_or(0);

    // The first world and the first bike are there whatever a damaged table says.
    worlds_ = readFlags(shopSave_->getValue(WORLDS)).value_or(std::set<int>{});
    worlds_.insert(0);
    const std::optional<std::set<int>> skins = readFlags(shopSave_->getValue(SKINS));
    skins_ = skins.value_or(std::set<int>{});
    // Drops ids outside 1 to 9 from memory only; the stored table keeps them until the next unlock
    // rewrites it.
    std::erase_if(skins_, [](int id) { return id < 1 || id > SKIN_COUNT; });
    skins_.insert(1);
    if (!skins)
        shopSave_->saveValue(std::string(SKINS), writeFlags(skins_));

    // Has to follow the loading of `skins_`, which the check consults. If 4 is stored but only 1
    // and 2 are owned, bike 1 is used.
    const int stored = shopSave_->getValue(SKIN).integer().value_or(1);
    skin_ = isSkinAvailable(stored) ? stored : 1;
}

// Stars and time are judged separately, so the kept pair may come from two runs: 3 stars in 50 s
// followed by 2 stars in 45 s leaves 3 stars and 45 s, and the second call returns true.
bool Inventory::setRaceResult(int zoneId, int raceId, int stars, double timer) {
    // Fetched before anything is saved, since `improved` must still know whether an earlier result
    // existed.
    const std::optional<int> bestStars = getRaceResult(zoneId, raceId);
    if (!bestStars || stars > *bestStars)
        raceSave_->saveValue(raceKey(zoneId, raceId, RACE_RESULT), stars, false);

    const bool improved = !bestStars || timer < getRaceTime(zoneId, raceId).value_or(NO_TIME);
    if (improved)
        raceSave_->saveValue(raceKey(zoneId, raceId, RACE_TIME), timer, false);
    return improved;
}

std::optional<int> Inventory::getRaceResult(int zoneId, int raceId) const {
    return raceSave_->getValue(raceKey(zoneId, raceId, RACE_RESULT)).integer();
}

std::optional<double> Inventory::getRaceTime(int zoneId, int raceId) const {
    const std::optional<double> time = raceSave_->getValue(raceKey(zoneId, raceId, RACE_TIME)).number();
    // A stored NaN has to count as absent: comparing with it is false for every time, so no new
    // best could ever replace it.
    return time && std::isfinite(*time) ? time : std::nullopt;
}

// The newest score replaces the old one even when it is lower, unlike stars and times, so a total
// can fall.
int Inventory::setScore(int zoneId, int raceId, double score) {
    raceSave_->saveValue(raceKey(zoneId, raceId, RACE_SCORE), score, false);
    return getTotalScore(zoneId);
}

int Inventory::getTotalScore(int zoneId) const {
    return saturated(sum(zoneId, RacesData::MAP_COUNT, RACE_SCORE));
}

int Inventory::getTotalStars() const {
    return saturated(sum(GameData::CAMPAIGN, RacesData::MAP_COUNT, RACE_RESULT) + additionalStars_);
}

int Inventory::getTotalGears() const {
    return saturated(sum(GameData::CYBER, RacesData::MAP_CYBER_COUNT, RACE_RESULT));
}

void Inventory::incStar() {
    // Widened before adding, so that a count already at the int limit stays there instead of
    // overflowing.
    additionalStars_ = saturated(additionalStars_ + std::int64_t{1});
    raceSave_->saveValue(std::string(AD_STARS), additionalStars_);
}

void Inventory::unlockWorld(int id) {
    // Unlocking an opened world again changes nothing in the set; the whole table is written each
    // time.
    worlds_.insert(id);
    shopSave_->saveValue(std::string(WORLDS), writeFlags(worlds_));
}

void Inventory::unlockSkin(int id) {
    logDebug("Inventory::unlockSkin>>id={}", id);
    skins_.insert(id);
    shopSave_->saveValue(std::string(SKINS), writeFlags(skins_));
}

void Inventory::saveCurrentSkin(int id) {
    if (!isSkinAvailable(id))
        return;
    skin_ = id;
    shopSave_->saveValue(std::string(SKIN), id, false);
}

void Inventory::flush() {
    raceSave_->flush();
}

// Levels count from 1 up to and including `levelCount`, and one without a usable value adds 0. The
// 64-bit total leaves the cut to int range to `saturated`.
std::int64_t Inventory::sum(int zoneId, int levelCount, std::string_view suffix) const {
    std::int64_t total = 0;
    for (int raceId = 1; raceId <= levelCount; ++raceId)
        total += raceSave_->getValue(raceKey(zoneId, raceId, suffix)).integer().value_or(0);
    return total;
}

} // namespace vrombo
