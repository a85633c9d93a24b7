#pragma once

#include "bake/sounds/Clip.h"

namespace vrombo::bake {

/// Scales the clip so that its loudest fifth of a second has that level, in dB below full scale, with the bass counted
/// less and the treble more, as by the ear. Throws an Error when the clip is silent.
void setLevel(Clip& clip, double decibels);

/// Dips the volume smoothly round every peak above `ceiling`.
void limit(Clip& clip, double ceiling);

} // namespace vrombo::bake
