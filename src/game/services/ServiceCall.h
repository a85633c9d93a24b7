#pragma once

#include "base/Log.h"

#include <exception>
#include <string_view>

namespace vrombo {

/// Runs a call into an outside service. Play never stops for one of those: a failure is logged and gives false.
template <class Call>
bool callService(std::string_view what, Call call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        logError("{} failed: {}", what, error.what());
        return false;
    }
}

} // namespace vrombo
