/*
 * Reads each baked level of both zones and reduces it to a set of kinds. Every level must have the
 * right theme and a safe point, and past the first five of the campaign also something lively. The
 * sets are then added up over all levels, and each kind on a fixed list has to appear in at least
 * three of them.
 */
#include "base/Text.h"
#include "game/data/GameData.h"
#include "game/data/LevelFiles.h"
#include "game/data/LevelRecord.h"
#include "ride/LevelRun.h"
#include "support/Paths.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vrombo {
namespace {

/// The class of each record, and the variety of those classes that come in several.
std::set<std::string> kindsIn(const LevelRecord& level) {
    // One record can add several kinds. A LandscapeShaper, for instance, gives its class name, its
    // layer as `shape 3`, and perhaps `appearing` or `loose` as well.
    std::set<std::string> kinds;
    for (const auto& layer : level.layers)
        for (const auto& [className, params] : layer) {
            kinds.insert(className);
            if (className == "DynamicPather" || className == "PillarPather")
                kinds.insert(fmt::format("{} {}", className, params.integer("type")));
            if (className == "LandscapeShaper")
                kinds.insert(fmt::format("shape {}", params.integer("layer")));
            if (params.isTrue("physic") && !params.truthy("isStatic") && className != "GroundPather")
                kinds.insert("loose");
            // Only shapes with an id of zero or more count here. Those whose `rem` is false
            // appear, and the rest are taken as vanishing.
            if (className == "LandscapeShaper" && params.integer("id") >= 0)
                kinds.insert(params.isFalse("rem") ? "appearing" : "vanishing");
            if (className == "ToggleE" && params.isTrue("off"))
                kinds.insert("hold trigger");
        }
    return kinds;
}

bool isLively(const std::string& kind) {
    return kind == "loose" || kind == "vanishing" || kind == "BarrelE" || kind == "Plank0" || kind == "Tnt0" ||
           kind == "Tnt1" || kind.starts_with("Glass") || kind.starts_with("Removed");
}

TEST(LevelSet, UsesAllThatALevelCanHoldAndKeepsMovingAfterTheFirstFew) {
    // Fifteen campaign levels share a theme: level 15 gives 14 / 15 = 0 and level 16 gives 1. The
    // table covers numbers 1 to 75, so a longer campaign needs another entry. Theme 4 is left out
    // because it belongs to the cyber zone.
    constexpr int THEME_OF_WORLD[] = {0, 1, 2, 3, 5};
    std::map<std::string, int> levelsWith;
    for (const char* zone : {"campaign", "cyber"})
        for (const ride::LevelName& name : ride::LevelName::parse(zone)) {
            SCOPED_TRACE(name.text());
            const LevelRecord level = readLevelFile(bakedAppDir() / levelPath(name.zone, name.number));
            const std::set<std::string> kinds = kindsIn(level);
            EXPECT_EQ(level.settings.theme, name.zone == GameData::CYBER ? 4 : THEME_OF_WORLD[(name.number - 1) / 15]);
            EXPECT_TRUE(kinds.contains("SafePointE"));
            EXPECT_TRUE((name.zone == GameData::CAMPAIGN && name.number < 6) || std::ranges::any_of(kinds, isLively));
            // The kinds are a set, so a level counts once for a kind however many such records it
            // holds.
            for (const std::string& kind : kinds)
                ++levelsWith[kind];
        }

    for (const std::string_view kind : split(
             "WaterShaper,GeyserE,MoverPather,Glass0,Glass1,Glass2,VecDec_0,Dec2_1,BarrelE,Plank0,RemovedCrate,"
             "RemovedBoard,RemovedBarrel,Tnt0,Tnt1,BoostE,MotorJointE,PivotJointE,CameraZoneE,SpikesE,hold trigger,"
             "appearing,vanishing,PillarPather 0,PillarPather 1,DynamicPather 0,DynamicPather 1,DynamicPather 3,"
             "DynamicPather 4,DynamicPather 5,DynamicPather 7,shape 0,shape 1,shape 2,shape 3,shape 4,shape 5,shape 6",
             ','))
        EXPECT_GE(levelsWith[std::string(kind)], 3) << kind;
}

} // namespace
} // namespace vrombo
