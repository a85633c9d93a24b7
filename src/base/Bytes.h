/*
 * Lets text be viewed as bytes and bytes as text without a copy, so a view is valid only while its
 * source lives unchanged.
 */
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace vrombo {

using Bytes = std::vector<std::byte>;
using ByteView = std::span<const std::byte>;

inline ByteView asBytes(std::string_view text) {
    return std::as_bytes(std::span(text));
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace vrombo
