#include "game/race/effects/WheelGraphic.h"

#include "base/Math.h"
#include "engine/app/Device.h"
#include "engine/display/Sprite.h"
#include "game/race/effects/BikeImage.h"

namespace vrombo {
namespace {

constexpr double PART_SPEED = 128;       // px/s, at least
constexpr double PART_DELTA = 64;        // px/s more, at most
constexpr double ANGLE_DELTA = 0.1 * PI; // off the normal, at most
constexpr double SCATTER = 8;            // px from the point of contact
constexpr double GRAVITY_Y = 500;        // px/s^2

} // namespace

WheelGraphic::WheelGraphic(std::string_view textureKey) : Image(nullptr) {
    dressImage(*this, textureKey);
}

void WheelGraphic::createGroundParts() {
    dust_.create(*parent(), "ground_part_anim", GRAVITY_Y);
}

void WheelGraphic::emitGround(Vec2 point, double normalAngle, bool clockwise) {
    Random& random = device().random();
    const double speed = random.uniform(PART_SPEED, PART_SPEED + PART_DELTA);
    const double turn = random.uniform(0, ANGLE_DELTA);
    const Vec2 start = point + Vec2::polar(random.uniform(0, 2 * PI), SCATTER);
    dust_.emit(start, Vec2::polar(clockwise ? normalAngle - turn : normalAngle + turn, speed));
}

} // namespace vrombo
