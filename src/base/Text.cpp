/*
 * Locale-independent text helpers that copy no characters: the pieces are views into the caller's
 * text, which must outlive them.
 */
#include "base/Text.h"

#include <charconv>
#include <cmath>

namespace vrombo {

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // Added even when nothing is left, so "a,b," gives "a", "b" and "", and an empty text gives
    // one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text);
    double value = 0;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops after 12 in "12px", which the end check refuses; it also accepts "inf" and
    // "nan", hence isfinite.
    if (problem != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace vrombo
