#pragma once

#include "bake/sounds/Clip.h"
#include "bake/sounds/Score.h"
#include "base/Random.h"

namespace vrombo::bake {

/// Plays the music on the sound font, dry, as the line's `instrument`, `hold` and `bend` say.
void perform(Clip& clip, const Phrase& music, const Tempo& tempo, Line& line, Random& random);

} // namespace vrombo::bake
