#pragma once

namespace vrombo {

enum class BlendMode {
    Auto, ///< as the parent
    Normal,
    None, ///< replaces what lies beneath; the cheapest way to draw an opaque picture
    Add,
};

} // namespace vrombo
