#pragma once

#include "engine/display/Image.h"
#include "game/race/effects/PartRing.h"

#include <string_view>

namespace vrombo {

/// The picture of a wheel, and the dust that it throws when it spins.
class WheelGraphic : public Image {
public:
    /// `textureKey` names a picture of the bike set.
    explicit WheelGraphic(std::string_view textureKey);

    /// Puts the dust on top of the layer that holds this picture.
    void createGroundParts();
    /// Throws one clod from near `point`, off the ground's normal and against the wheel's spin.
    void emitGround(Vec2 point, double normalAngle, bool clockwise);
    void update(double time) { dust_.update(time); }

private:
    PartRing dust_;
};

} // namespace vrombo
