#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vrombo {

class SaveLocalUtil;

/// The player's saved progress. Totals are summed from the stored results, and nothing is ever spent: prices are
/// thresholds. A stored value of the wrong type reads as absent.
class Inventory {
public:
    static constexpr std::string_view LAST_ENTER = "l_e";
    static constexpr std::string_view RACE_PREFIX = "r_";
    static constexpr std::string_view RACE_CYBER_PREFIX = "rc_";
    static constexpr std::string_view RACE_RESULT = "_r";
    static constexpr std::string_view RACE_SCORE = "_s";
    static constexpr std::string_view RACE_TIME = "_t";
    static constexpr std::string_view WORLDS = "wr";
    static constexpr std::string_view AD_STARS = "as";
    static constexpr std::string_view SKINS = "skins";
    static constexpr std::string_view SKIN = "skin";

    static constexpr int SKIN_COUNT = 9;

    static Inventory& instance();
    ~Inventory();

    /// Opens the stores and reads them; must come before everything else.
    void init();

    /// The results, and the worlds and bikes. The menu keeps a key of its own in each.
    SaveLocalUtil& raceSave() const { return *raceSave_; }
    SaveLocalUtil& shopSave() const { return *shopSave_; }

    /// Keeps the better stars and the better time, without a flush. True for a first result or a new best time.
    bool setRaceResult(int zoneId, int raceId, int stars, double timer);
    /// The best stars or gears of a level; none when it has never been finished.
    std::optional<int> getRaceResult(int zoneId, int raceId) const;
    std::optional<double> getRaceTime(int zoneId, int raceId) const;

    /// Stores a level's score without a flush and returns the zone's total.
    int setScore(int zoneId, int raceId, double score);
    int getTotalScore(int zoneId) const;

    /// The campaign's stars and those won by videos.
    int getTotalStars() const;
    int getTotalGears() const;
    void incStar();

    /// The opened campaign worlds, from 0.
    const std::set<int>& worlds() const { return worlds_; }
    void unlockWorld(int id);

    /// The bike in use, from 1.
    int skin() const { return skin_; }
    bool isSkinAvailable(int id) const { return skins_.contains(id); }
    void unlockSkin(int id);
    /// Does nothing for a bike that is not owned. Not flushed.
    void saveCurrentSkin(int id);

    /// Writes the results and scores to the device.
    void flush();

private:
    Inventory();

    std::int64_t sum(int zoneId, int levelCount, std::string_view suffix) const;

    std::unique_ptr<SaveLocalUtil> raceSave_;
    std::unique_ptr<SaveLocalUtil> shopSave_;
    std::set<int> skins_{1};
    std::set<int> worlds_{0};
    int skin_ = 1;
    int additionalStars_ = 0;
};

} // namespace vrombo
