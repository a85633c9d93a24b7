/*
 * Breaks lines, curves and arcs into points and stores them according to the pen's mode. On the
 * ground a point extends both the ground and the camera's route, on a deck it joins the deck's
 * path, and a lifted pen refuses to draw. hollow, deck and aside switch the mode, run the script's
 * block and switch back, so the same drawing calls serve in each place. While the pen is off the
 * ground, its positions are also gathered in crossing_, from which hollow works out the floor and
 * the route.
 */
#include "bake/levels/Pen.h"

#include "base/Error.h"
#include "base/Math.h"

#include <algorithm>
#include <utility>

namespace vrombo::bake {
namespace {

constexpr double CURVE_STEP = 22; // px: a little more than a wheel's radius
constexpr double ARC_STEP = 5;    // degrees

// Rounds up, so that no step is longer than asked, and makes at least two: 50 px in steps of 22
// gives 3.
int stepsFor(double amount, double step) {
    return std::max(2, static_cast<int>(std::ceil(std::abs(amount) / step)));
}

Vec2 direction(double degrees) {
    return Vec2::polar(toRadians(degrees));
}

} // namespace

Pen::Pen(Vec2 start) {
    drawTo(start);
}

void Pen::line(Vec2 by) {
    // A vertical line in the ground leaves the heading alone, so a curve after a wall goes on in
    // the direction from before it.
    if (by.x != 0 || mode_ == Mode::Deck) // a wall in the ground is a step, not a turn
        heading_ = toDegrees(by.angle());
    drawTo(position_ + by);
}

void Pen::curve(Vec2 by, double endHeading) {
    const Vec2 from = position_;
    const Vec2 to = from + by;
    // A cubic Bézier curve whose inner control points lie a third of the chord's length from the
    // ends, along the two headings. The loop evaluates it by repeated lerps.
    const Vec2 leaving = from + direction(heading_) * by.length() / 3;
    const Vec2 arriving = to - direction(endHeading) * by.length() / 3;
    const int steps = stepsFor(by.length(), CURVE_STEP);
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const Vec2 middle = lerp(leaving, arriving, t);
        drawTo(lerp(lerp(lerp(from, leaving, t), middle, t), lerp(middle, lerp(arriving, to, t), t), t));
    }
    heading_ = endHeading;
}

void Pen::arc(double radius, double turn) {
    if (radius <= 0)
        throw Error("an arc needs a radius above 0");
    const double side = turn < 0 ? -90 : 90;
    // The centre lies to the left of the heading for a counter-clockwise turn and to the right for
    // a clockwise one.
    const Vec2 centre = position_ + direction(heading_ + side) * radius;
    // The finer division wins. A quarter turn of radius 200 takes 18 steps by angle and 8 by
    // length, so 18; at radius 1000 the length asks for 36.
    const int steps = std::max(stepsFor(turn, ARC_STEP), stepsFor(toRadians(turn) * radius, 2 * CURVE_STEP));
    for (int i = 1; i <= steps; ++i)
        drawTo(centre - direction(heading_ + side + turn * i / steps) * radius);
    heading_ += turn;
}

void Pen::jump(Vec2 to, double heading) {
    if (mode_ != Mode::Lifted)
        throw Error("the pen can leave a gap only in a pit or aside");
    moveTo(to);
    heading_ = heading;
}

Vec2 Pen::hollow(double depth, double view, bool follow, const Drawing& inside) {
    if (mode_ != Mode::Ground)
        throw Error("a pit can only be dug in the ground");
    const double left = position_.x;
    crossing_ = {position_};
    mode_ = Mode::Lifted;
    inside();
    mode_ = Mode::Ground;
    if (position_.x <= left)
        throw Error("the pit has no width: move the pen across it");

    // The lowest place crossed, both rims included, sets the floor: with a lowest y of -20 and a
    // depth of 300 it lies at -320.
    const double rim = std::ranges::min(crossing_, {}, &Vec2::y).y;
    ground_.extend({left, rim - depth}, surface);
    ground_.extend({position_.x, rim - depth}, surface);
    // Points behind the route's end or beyond the right rim are dropped, because the block may
    // have moved back and forth.
    for (const Vec2 point : follow ? crossing_ : std::vector<Vec2>{{left, rim - view}, {position_.x, rim - view}})
        if (point.x >= route_.right() && point.x <= position_.x)
            route_.extend(point);
    // Back in ground mode, this draws the wall from the floor up to where the block left the pen.
    drawTo(position_);
    return {left, rim - depth};
}

std::vector<Vec2> Pen::deck(const Drawing& inside) {
    // Since the mode must be Lifted, a deck cannot be started inside another deck.
    if (mode_ != Mode::Lifted)
        throw Error("a deck needs air under it: put it in a pit or aside");
    deck_ = {position_};
    mode_ = Mode::Deck;
    inside();
    mode_ = Mode::Lifted;
    if (deck_.size() < 2)
        throw Error("the deck has no length");
    return deck_;
}

void Pen::aside(const Drawing& inside) {
    // The copy brings back position, heading, surface and crossing_, so what is drawn aside does
    // not lower the floor of a surrounding hollow.
    Pen before = *this;
    mode_ = Mode::Lifted;
    inside();
    *this = std::move(before);
}

void Pen::drawTo(Vec2 to) {
    if (mode_ == Mode::Lifted)
        throw Error("there is no ground here to draw: use a deck, or `gap` to move the pen");
    if (mode_ == Mode::Ground) {
        ground_.extend(to, surface);
        route_.extend(to);
    } else if (distance(deck_.back(), to) > 0.05) {
        // Points within 0.05 px of the last are left out of the path, though the pen still moves
        // there.
        deck_.push_back(to);
    }
    moveTo(to);
}

void Pen::moveTo(Vec2 to) {
    position_ = to;
    if (mode_ != Mode::Ground)
        crossing_.push_back(to);
}

} // namespace vrombo::bake
