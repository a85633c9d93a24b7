#include "game/race/camera/RaceCamera.h"

#include "engine/display/DisplayObject.h"
#include "engine/tween/Tween.h"
#include "framework/utils/ShakeEffect.h"
#include "game/race/camera/CameraPaths.h"
#include "game/race/camera/CameraZone.h"
#include "game/sounds/Sounds.h"

#include <algorithm>

namespace vrombo {

namespace {

/// Between these speeds the view grows to twice its height.
constexpr double ZOOM_START_SPEED = 500; // px/s
constexpr double ZOOM_END_SPEED = 3000;  // px/s
/// The view opens quickly and closes slowly, so that bumps in the speed do not make it pump.
constexpr double MAX_ZOOM_OUT = 8; // world px of height per update
constexpr double MAX_ZOOM_IN = 2;  // world px of height per update

constexpr double LOOK_AHEAD = 150; // stage px
constexpr double LOOK_UP = 100;    // world px
/// Above a camera path the view grows to keep this much of the world over the bike.
constexpr double HEADROOM = 200; // world px

/// The share of the way to its target that a smoothed camera covers in one update.
constexpr double SMOOTHING = 0.4;

constexpr double SHAKE_TIME = 1;      // s
constexpr double SHAKE_STRENGTH = 15; // stage px
constexpr double SHAKE_COUNT = 3;

/// Half a second at top speed: enough for a geyser's jet to build up before it is seen.
constexpr double NEAR_MARGIN = 512; // world px

} // namespace

bool RaceCamera::inCamera(double x, double y, double delta) {
    if (!visible_)
        return false;
    const Rect view = visible_->inflated(delta);
    return x > view.x && x < view.right() && y > view.y && y < view.bottom();
}

bool RaceCamera::isNear(const Rect& area) {
    return !visible_ || visible_->inflated(NEAR_MARGIN).intersects(area);
}

void RaceCamera::setup(DisplayObject& layer, double viewportW, double viewportH) {
    layer_ = &layer;
    viewport_ = {viewportW, viewportH};
    prevCenter_ = layer.position();
    prevFrameH_ = viewportH;
    tweening_ = false;
    CameraPaths::instance().tweened = false;
    shaking_.cancel();
    shake_ = {};
    Sounds::instance().inView = [](double x, double y) { return inCamera(x, y); };
}

void RaceCamera::focusOnCar(double carX, double carY, double carSpeed) {
    CameraPaths& paths = CameraPaths::instance();
    const std::optional<double> floor = paths.getPathPointXY(carX, carY);
    double height = nextFrameHeight(carSpeed);
    if (floor) {
        height = std::max(height, *floor - carY + HEADROOM);
        tweening_ = tweening_ || paths.tweened;
    }
    const double scale = viewport_.y / height;
    moveTo({carX + LOOK_AHEAD / scale, floor ? *floor - height / 2 : carY - LOOK_UP}, scale);
}

void RaceCamera::focusOnCameraZone(double carX, double carY) {
    tweening_ = true;
    moveTo(CameraZone::current->centerFor({carX, carY}), CameraZone::current->scale());
}

void RaceCamera::shake() {
    // A new shake replaces the old one, whose last offset would otherwise stay in the view for good.
    shaking_.cancel();
    shake_ = {};
    tween(shaking_, SHAKE_TIME)
        .with<ShakeEffect>(ShakeEffect::Properties{{shake_.x, SHAKE_STRENGTH}, {shake_.y, SHAKE_STRENGTH}},
                           SHAKE_COUNT);
}

double RaceCamera::nextFrameHeight(double speed) {
    const double zoom = std::clamp((speed - ZOOM_START_SPEED) / (ZOOM_END_SPEED - ZOOM_START_SPEED), 0.0, 1.0);
    prevFrameH_ = std::clamp(viewport_.y * (1 + zoom), prevFrameH_ - MAX_ZOOM_IN, prevFrameH_ + MAX_ZOOM_OUT);
    return prevFrameH_;
}

void RaceCamera::moveTo(Vec2 target, double scale) {
    prevCenter_ = tweening_ ? lerp(prevCenter_, target, SMOOTHING) : target;
    layer_->setScale(scale);
    layer_->setPosition(viewport_ / 2 - prevCenter_ * scale + shake_);
    const Vec2 size = viewport_ / scale;
    visible_ = Rect{prevCenter_.x - size.x / 2, prevCenter_.y - size.y / 2, size.x, size.y};
}

} // namespace vrombo
