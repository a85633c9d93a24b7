#pragma once

#include <functional>

namespace vrombo {

/// Which bike the results screen advertises: those that have an animation, in turn, but none that the player owns.
class AdvertRotation {
public:
    /// The advertised bike; 0 before the first `pick`.
    int bike() const;

    /// Moves on to the next bike that is not `owned`, and tells whether that is another one. Once the player has
    /// them all, the advert stays where it is.
    bool pick(const std::function<bool(int bike)>& owned);

private:
    int bikeAnimPos_ = -1;
};

} // namespace vrombo
