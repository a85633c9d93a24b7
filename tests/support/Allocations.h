#pragma once

#include <cstddef>

namespace vrombo {

/// How often this thread has called `operator new`, which the programs built on this library have replaced.
std::size_t allocationCount();

} // namespace vrombo
