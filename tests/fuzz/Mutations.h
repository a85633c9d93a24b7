#pragma once

#include "base/Bytes.h"
#include "base/Random.h"

#include <optional>

namespace vrombo {

/// Changes, drops or repeats a few bytes.
Bytes mutateBytes(ByteView input, Random& random);

/// Changes one of the values inside an AMF3 input and keeps it well-formed. None for any other input.
std::optional<Bytes> mutateValue(ByteView input, Random& random);

} // namespace vrombo
