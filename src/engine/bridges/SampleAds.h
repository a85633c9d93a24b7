#pragma once

#include "engine/display/Sprite.h"

namespace vrombo {

// What the local stand-ins show. Each goes on the device's overlay, above the game, as a real ad would.

/// A strip along the bottom edge.
std::shared_ptr<Sprite> showSampleBanner();

/// Covers the screen until it is tapped.
void showSampleInterstitial(const Callback<>& onClosed);

/// Covers the screen for a few seconds, unless the player skips it.
void showSampleVideo(const Callback<bool>& onEnded);

} // namespace vrombo
