#pragma once

#include "base/Vec2.h"

#include <array>

namespace vrombo {

/// What sets one bike apart from the others, besides its pictures. They all ride the same.
struct BikeSkin {
    enum Depth { ABOVE, BELOW };
    enum Extra {
        NONE,
        TRAILS, ///< behind the wheels, in place of exhaust smoke
        HEAD_FLAMES,
    };

    Vec2 exhaust{-43, -16};    ///< on the frame
    Depth suspendBack = ABOVE; ///< against the frame's picture
    Depth suspendFront = ABOVE;
    bool twoWheelPictures = false;
    Extra extra = NONE;

    /// Skins count from 1; any other number gets the defaults.
    static constexpr BikeSkin of(int skinId) {
        constexpr std::array<BikeSkin, 9> SKINS{{
            {{-43, -16}, ABOVE, ABOVE, false, NONE},
            {{-33, 9}, ABOVE, ABOVE, true, NONE},
            {{-31, 3}, BELOW, BELOW, false, NONE},
            {{-43, -16}, BELOW, ABOVE, false, TRAILS},
            {{-51, 1}, BELOW, ABOVE, true, HEAD_FLAMES},
            {{-31, 3}, BELOW, BELOW, false, NONE},
            {{-34, 9}, BELOW, ABOVE, true, NONE},
            {{-12, 9}, ABOVE, BELOW, false, NONE},
            {{-12, 9}, ABOVE, BELOW, false, NONE},
        }};
        const auto index = static_cast<std::size_t>(skinId - 1);
        return index < SKINS.size() ? SKINS[index] : BikeSkin{};
    }
};

} // namespace vrombo
