#pragma once

#include "bake/sounds/Clip.h"

#include <string>

namespace vrombo::bake {

/// An MP3 file that a gapless decoder turns back into exactly as many frames. A loop stays seamless.
std::string encodeMp3(const Clip& clip);

} // namespace vrombo::bake
