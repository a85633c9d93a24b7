#pragma once

#include <functional>

namespace vrombo {

class Sprite;

/// Asks whether the player will watch a video for a star, or says that there is none to watch.
void offerVideo(Sprite& screen, std::function<void()> onYes);

void reportNoVideo(Sprite& screen);

} // namespace vrombo
