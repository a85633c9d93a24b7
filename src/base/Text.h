#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace vrombo {

/// Without the white space at both ends.
std::string_view trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The finite number that the whole text spells, white space aside, whatever the locale.
std::optional<double> parseNumber(std::string_view text);

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

} // namespace vrombo
