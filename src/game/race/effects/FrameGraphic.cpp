/*
 * Shows one of two bike pictures, whole or burnt, and passes exhaust puffs to a `PartRing`.
 */
#include "game/race/effects/FrameGraphic.h"

#include "game/race/effects/BikeImage.h"

namespace vrombo {
namespace {

constexpr double BASE_VEL = -50;   // px/s
constexpr double GRAVITY_Y = -500; // px/s^2

} // namespace

FrameGraphic::FrameGraphic() : image(createBikeImage("base")), explodedImage(createBikeImage("corpse")) {
    touchable = false;
    addChild(image);
    addChild(explodedImage);
    setExploded(false);
}

void FrameGraphic::setExploded(bool exploded) {
    image->visible = !exploded;
    explodedImage->visible = exploded;
}

void FrameGraphic::createSmokeParts() {
    // `parent()` is dereferenced, so this picture must be in a layer first.
    smoke_.create(*parent(), "smoke_part_anim", GRAVITY_Y);
}

void FrameGraphic::emitSmoke(Vec2 position, double angle) {
    // The negative speed reverses the direction: angle 0 gives (-50, 0). The negative gravity then
    // makes the puff rise.
    smoke_.emit(position, Vec2::polar(angle, BASE_VEL));
}

} // namespace vrombo
