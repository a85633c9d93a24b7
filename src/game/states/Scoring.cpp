/*
 * Rates a finish against the level's target times, by stars and by score.
 */
#include "game/states/Scoring.h"

#include "game/gui/ingame/RaceTime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vrombo {
namespace {

constexpr int BASE_SCORE = 1000;
constexpr int BASE_SCORE_PER_LEVEL = 50;
constexpr int SPEED_BONUS = 3000;
constexpr int SPEED_BONUS_PER_LEVEL = 100;
constexpr double FULL_BONUS_LEAD = 5; // s
constexpr double NO_BONUS_LAG = 10;   // s

/// The number that `text` begins with, less any fraction; 0 when there is none.
double wholeSeconds(const std::string& text) {
    return static_cast<double>(std::strtol(text.c_str(), nullptr, 10));
}

double realSeconds(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

int countStars(std::string_view prizes, double seconds) {
    const int time = toHundredths(seconds);
    // Both sides are in hundredths. A target of "20.9" counts as 20, so 20.00 s earns the star and
    // 20.50 s does not.
    const auto isMet = [time](const std::string& target) { return time <= wholeSeconds(target) * 100; };
    return static_cast<int>(std::ranges::count_if(splitPrizes(prizes), isMet));
}

int raceScore(int level, std::string_view prizes, double seconds) {
    const int base = BASE_SCORE + BASE_SCORE_PER_LEVEL * (level - 1);
    const std::vector<std::string> targets = splitPrizes(prizes);
    if (targets.empty())
        return base;
    // With a first target of 20 and a last of 30, slowest is 40 and range is 25. On level 1, 27.5
    // s earns half of the 3000 bonus, 2500 in all; 15 s or less earns 4000.
    const double slowest = realSeconds(targets.back()) + NO_BONUS_LAG;
    const double range = slowest - (realSeconds(targets.front()) - FULL_BONUS_LEAD);
    // Keeps the division below from a zero, negative or non-finite range, which odd target texts
    // can produce.
    if (!std::isfinite(range) || range <= 0)
        return base;
    const int bonus = SPEED_BONUS + SPEED_BONUS_PER_LEVEL * (level - 1);
    return static_cast<int>(base + bonus * std::clamp(slowest - seconds, 0.0, range) / range);
}

} // namespace vrombo
