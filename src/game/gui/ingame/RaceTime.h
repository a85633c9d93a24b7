#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vrombo {

/// `seconds` in whole hundredths, cut toward minus infinity. A time that is a whole number of hundredths but for
/// rounding noise (the sum of many frame steps) keeps its last hundredth.
int toHundredths(double seconds);

/// The running clock of a race: "07.25", "123.40", "-00.50".
std::string timerText(double seconds);

/// A finish time as the results screen shows it: "7.25", "-0.50".
std::string resultTimeText(double seconds);

/// The entries of a level's "prizes" text as they stand, the three-star time first. An empty text has none.
std::vector<std::string> splitPrizes(std::string_view prizes);

} // namespace vrombo
