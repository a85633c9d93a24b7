#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace vrombo {

/// Bad input or a failed operation, with a message that a person can act on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

} // namespace vrombo
