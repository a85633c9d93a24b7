/*
 * Checks the scheme of a web address and escapes text for a query, with only ASCII letters
 * counting as letters whatever the locale.
 */
#include "engine/net/Url.h"

#include <fmt/core.h>

#include <algorithm>

namespace vrombo {
namespace {

char toLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the address is lowered, so the scheme must be given in lower case. An address shorter than
// the scheme compares unequal.
bool hasScheme(std::string_view address, std::string_view scheme) {
    return std::ranges::equal(address.substr(0, scheme.size()), scheme, {}, toLower);
}

} // namespace

bool isWebAddress(std::string_view address) {
    return hasScheme(address, "http://") || hasScheme(address, "https://");
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "abcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    // Each byte is escaped by itself, so the UTF-8 pair C3 A9 becomes %C3%A9.
    for (const char c : text) {
        if (UNRESERVED.find(toLower(c)) != std::string_view::npos)
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace vrombo
