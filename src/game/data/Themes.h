#pragma once

/// The values of a level's `theme`.
namespace vrombo::Themes {

constexpr int COAST = 0;
constexpr int JUNGLE = 1;
constexpr int DESERT = 2;
constexpr int GLACIER = 3;
constexpr int CYBER = 4;
constexpr int MARS = 5;

} // namespace vrombo::Themes
