#pragma once

#include "engine/display/Texture.h"
#include "engine/text/Filter.h"

#include <array>
#include <string_view>

/// The fonts, text styles and splash picture that are built into the program.
namespace vrombo::Embedded {

constexpr std::string_view DEFAULT_TTF_FONT = "Impact";
constexpr std::string_view BOLD_TTF_FONT = "CF Crack and Bold";
constexpr std::string_view CYBER_TTF_FONT = "Pixel LCD7";

constexpr Color WHITE_TEXT = 0xDDD9D7;
constexpr Color ORANGE_TEXT = 0xFF8F00;
constexpr Color BLUE_TEXT = 0x64FEE2;

/// Titles: a red glow from below inside a dark and a light outline.
inline constexpr std::array BOLD_TTF_FILTERS{
    Filter::dropShadow(4, 270, 0xFF3300, 1, 2, 12, 1, FilterSide::Inner),
    Filter::glow(0x24180D, 1, 8, 8, 20),
    Filter::glow(0xDDD9D7, 1, 2, 2, 20),
};

inline constexpr std::array CYBER_TTF_FILTERS{
    Filter::glow(0xFFFFFF, 1, 4, 4, 1.65, FilterSide::Inner),
    Filter::dropShadow(1, 270, 0x23A88F, 1, 0, 6, 1, FilterSide::Inner),
    Filter::glow(0x000000, 1, 6, 6, 20),
    Filter::glow(0xFFFFFF, 1, 4, 4, 20),
};

inline constexpr std::array DEFAULT_TTF_FILTERS{Filter::dropShadow(4, 90, 0x000000, 1, 4, 4, 1)};

/// For small texts.
inline constexpr std::array DEFAULT_TTF_FILTERS_S{Filter::dropShadow(2, 90, 0x000000, 1, 2, 2, 1)};

inline constexpr std::array BUTTONS_TTF_FILTERS{
    Filter::glow(0x24180D, 1, 6, 6, 20),
    Filter::glow(0xDDD9D7, 1, 2, 1, 20),
};

/// Makes the three families known to the device; call it before the first text is made.
void registerFonts();

/// A new texture of the splash picture.
TexturePtr splash();

} // namespace vrombo::Embedded
