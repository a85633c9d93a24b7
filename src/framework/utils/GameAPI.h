#pragma once

namespace vrombo {

/// Where an outside score service would be hooked in. The game has none, so both hooks are empty.
struct GameAPI {
    static void init() {}
    static void submitScore(int /*score*/) {}
};

} // namespace vrombo
