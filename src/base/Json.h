#pragma once

#include "base/Value.h"

namespace vrombo {

/// Throws an Error that gives line and column. The caller adds the file's name.
Value parseJson(std::string_view text);

/// One line. A date is written as its milliseconds.
std::string toJson(const Value& value);

} // namespace vrombo
