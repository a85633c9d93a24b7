#pragma once

#include <string_view>

namespace vrombo {

/// One star for each target time in `prizes` that `seconds` does not exceed. Targets count in whole seconds.
int countStars(std::string_view prizes, double seconds);

/// The score of a finish of `level`: a base that grows with the level, and a bonus for speed that is full 5 s under
/// the first target time and gone 10 s over the last.
int raceScore(int level, std::string_view prizes, double seconds);

} // namespace vrombo
