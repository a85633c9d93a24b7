#include "game/gui/ingame/RaceTime.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <ranges>

namespace vrombo {
namespace {

/// Far above what hours of summed frame steps drift by, far below a real fraction of a hundredth.
constexpr double ROUNDING_NOISE = 1e-4; // hundredths

std::string formatTime(double seconds, int secondDigits) {
    const int hundredths = toHundredths(seconds);
    const int size = std::abs(hundredths);
    return fmt::format("{}{:0{}}.{:02}", hundredths < 0 ? "-" : "", size / 100, secondDigits, size % 100);
}

} // namespace

int toHundredths(double seconds) {
    return static_cast<int>(std::floor(seconds * 100 + ROUNDING_NOISE));
}

std::string timerText(double seconds) {
    return formatTime(seconds, 2);
}

std::string resultTimeText(double seconds) {
    return formatTime(seconds, 1);
}

std::vector<std::string> splitPrizes(std::string_view prizes) {
    std::vector<std::string> entries;
    for (const auto entry : std::views::split(prizes, ','))
        entries.emplace_back(entry.begin(), entry.end());
    return entries;
}

} // namespace vrombo
