#pragma once

#include "base/Error.h"

#include <string_view>

namespace vrombo {

/// Returns what `read` returns. An `Error` from it is thrown on with `context`, a file's name or a key, in front.
template <class Function>
decltype(auto) within(std::string_view context, Function&& read) {
    try {
        return read();
    } catch (const Error& error) {
        throw Error("{}: {}", context, error.what());
    }
}

} // namespace vrombo
