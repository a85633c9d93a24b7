#pragma once

#include "bake/Job.h"

namespace vrombo::bake {

/// "sounds/car/landing.sound" becomes "app/sounds/car/landing.mp3", and so on for every folder but "builtin".
std::vector<Job> planSounds(const Path& content);

/// "sounds/builtin/Engine1.sound" becomes "builtin/Engine1.mp3".
std::vector<Job> planBuiltInSounds(const Path& content);

} // namespace vrombo::bake
