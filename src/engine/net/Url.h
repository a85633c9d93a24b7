#pragma once

#include <string>
#include <string_view>

namespace vrombo {

/// Whether the address begins with "http://" or "https://", in any case.
bool isWebAddress(std::string_view address);

/// Escapes all but letters, digits and "-._~", so that the text can be one value in a query and nothing more.
std::string percentEncode(std::string_view text);

} // namespace vrombo
