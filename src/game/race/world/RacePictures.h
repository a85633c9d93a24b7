#pragma once

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/assets/AssetsStorage.h"

#include <memory>
#include <string_view>

// Pictures of the race sets by key, each with its pivot. Null when the set has none of that key.

namespace vrombo {

class Params;

std::shared_ptr<Image> makePicture(std::string_view key, AssetsStorage::RaceSet set, Vec2 position = {});

/// Placed, turned and scaled as a level record says.
std::shared_ptr<Image> makePicture(std::string_view key, AssetsStorage::RaceSet set, const Params& params);

/// A looping animation that is on no clock yet.
std::shared_ptr<MovieClip> makeAnimation(std::string_view key, AssetsStorage::RaceSet set, double fps,
                                         Vec2 position = {});

} // namespace vrombo
