#pragma once

#include <set>
#include <string>

namespace vrombo {

/// The names under which the screen states are registered.
namespace StateName {
constexpr const char* BOOT = "Boot";
constexpr const char* MENU = "Menu";
constexpr const char* LEVEL_MAP = "LevelMap";
constexpr const char* CYBER_LEVEL_MAP = "CyberLevelMap";
constexpr const char* PRE_RACE = "PreRace";
constexpr const char* RACE = "Race";
constexpr const char* POST_RACE = "PostRace";
} // namespace StateName

/// The state that shows the map of a zone.
std::string mapOfZone(int zoneId);

/// Where Next leads from a finish of `raceId`: into the following level if there is one to play, else to a map.
/// A finish that has just earned the cyber bike leads to the campaign, to ride it there.
std::string routeAfter(int zoneId, int raceId, const std::set<int>& openWorlds, bool earnedCyberBike);

} // namespace vrombo
