/*
 * Steps through a fixed list of bikes and skips the owned ones.
 */
#include "game/gui/ingame/AdvertRotation.h"

#include <array>

namespace vrombo {
namespace {

constexpr std::array BIKE_ANIMS = {4, 3, 5};
constexpr int COUNT = BIKE_ANIMS.size();

} // namespace

int AdvertRotation::bike() const {
    return bikeAnimPos_ < 0 ? 0 : BIKE_ANIMS[static_cast<std::size_t>(bikeAnimPos_)];
}

bool AdvertRotation::pick(const std::function<bool(int)>& owned) {
    const int previous = bikeAnimPos_;
    // One lap at most: from position 1 with everything owned it goes 2, 0, 1 and ends where it
    // began.
    for (int step = 0; step < COUNT; ++step) {
        bikeAnimPos_ = (bikeAnimPos_ + 1) % COUNT;
        if (!owned(bike()))
            break;
    }
    return bikeAnimPos_ != previous;
}

} // namespace vrombo
