#pragma once

#include "base/Rect.h"
#include "base/Scope.h"

#include <optional>

namespace vrombo {

class DisplayObject;

/// Moves and scales the race layer: it follows the bike with a look-ahead and a zoom that widens with speed, keeps
/// the nearest camera path at the bottom of the view, or frames a camera zone.
class RaceCamera {
public:
    /// The part of the world that the last update showed, without the shake; none before the first update of the run.
    static const std::optional<Rect>& visibleRect() { return visible_; }

    /// Whether a point of the world lies strictly inside the view widened by `delta`.
    static bool inCamera(double x, double y, double delta = 0);

    /// Whether any of `area` is in view, or near enough to come into view with the next update. Objects use it to
    /// skip work that nobody would see.
    static bool isNear(const Rect& area);

    /// Binds the camera to `layer`, which must outlive it, and forgets the last race: no smoothing, no shake.
    void setup(DisplayObject& layer, double viewportW, double viewportH);

    void focusOnCar(double carX, double carY, double carSpeed);
    /// Needs `CameraZone::current`.
    void focusOnCameraZone(double carX, double carY);

    /// Shakes the view for a second of real time.
    void shake();

private:
    double nextFrameHeight(double speed);
    void moveTo(Vec2 target, double scale);

    static inline std::optional<Rect> visible_;

    DisplayObject* layer_ = nullptr;
    Vec2 viewport_;
    Vec2 prevCenter_;
    double prevFrameH_ = 0; // world px
    /// Once set, every move of the race is smoothed.
    bool tweening_ = false;
    Vec2 shake_; // stage px
    Scope shaking_;
};

} // namespace vrombo
