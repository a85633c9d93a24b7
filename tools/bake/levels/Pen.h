#pragma once

#include "bake/levels/Ground.h"

#include <functional>

namespace vrombo::bake {

using Drawing = std::function<void()>;

/// What a script draws the track with. It starts out drawing the ground; in a hollow or aside it is lifted, and on a
/// deck it draws the deck. Y points up and angles are degrees, counter-clockwise.
class Pen {
public:
    explicit Pen(Vec2 start);

    Vec2 position() const { return position_; }
    double heading() const { return heading_; }

    /// The top line of the ground drawn from here on.
    int surface = 0;

    void line(Vec2 by);
    /// A smooth bend that leaves in the present heading and arrives in `endHeading`.
    void curve(Vec2 by, double endHeading);
    void arc(double radius, double turn);
    /// Moves without drawing, which the ground does not allow.
    void jump(Vec2 to, double heading);

    /// Lifts the pen for `inside`, then carries the ground under all that it crossed, `depth` below the lowest place.
    /// The camera treats the hollow as if it were `view` deep or, with `follow`, as if the pen's way were ground.
    /// Returns the left end of the floor.
    Vec2 hollow(double depth, double view, bool follow, const Drawing& inside);
    /// Returns the path that `inside` draws.
    std::vector<Vec2> deck(const Drawing& inside);
    /// Lifts the pen for `inside` and puts it back afterwards.
    void aside(const Drawing& inside);

    const Ground& ground() const { return ground_; }
    /// The heights that the camera must keep in view.
    const Ground& route() const { return route_; }

private:
    enum class Mode { Ground, Lifted, Deck };

    void drawTo(Vec2 to);
    void moveTo(Vec2 to);

    Vec2 position_;
    double heading_ = 0;
    Mode mode_ = Mode::Ground;
    Ground ground_;
    Ground route_;
    std::vector<Vec2> deck_;
    std::vector<Vec2> crossing_; ///< where the pen has been in the present hollow
};

} // namespace vrombo::bake
