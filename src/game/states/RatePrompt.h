#pragma once

#include "base/Callback.h"

namespace vrombo {

class Sprite;

/// The two questions that ask a seasoned player, once, to rate the game.
namespace RatePrompt {

/// In this run or an earlier one.
bool wasAnswered();

/// Whether a finish of that level is a good moment.
bool isDue(int raceId);

/// Asks on `screen`, for as long as `owner` lasts. `onDone` runs at the last answer, as its dialog starts to leave.
void ask(Sprite& screen, const Scope& owner, std::function<void()> onDone);

} // namespace RatePrompt
} // namespace vrombo
