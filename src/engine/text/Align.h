/*
 * Names the places a text can take in its box, across and down.
 */
#pragma once

namespace vrombo {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

} // namespace vrombo
