/*
 * Follows a ride tick by tick and writes down hazards that appear too late and stretches where the
 * view loses the bike. watch has to run on every tick, because the index into horizons_ serves as
 * the clock from which secondsInView works out how long a spot has been visible.
 */
#include "ride/Lookout.h"

#include "base/Math.h"
#include "engine/physics/Space.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/camera/RaceCamera.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "ride/Pilot.h"

#include <fmt/core.h>

#include <algorithm>

namespace vrombo::ride {
namespace {

constexpr double NARROWEST_VIEW = 4.0 / 3; // width over height
constexpr double FAIR_WARNING = 0.7;       // s
constexpr int LONGEST_UNSEEN = 3;          // ticks
constexpr double NEAR = 170;               // px from the frame, level with it or above
constexpr double SIGN_NEAREST = 500;       // px
constexpr double SIGN_FARTHEST = 2200;     // px
constexpr double SAME_HAZARD = 600;        // px

} // namespace

void Lookout::watch(const BikeObject& bike) {
    const Rect view = RaceCamera::visibleRect().value_or(Rect{});
    horizons_.push_back(view.center().x + view.height * NARROWEST_VIEW / 2);

    ticksUnseen_ = view.contains({bike.x, bike.y}) ? 0 : ticksUnseen_ + 1;
    // Tests for equality, so a long spell out of sight is reported once, on its fourth tick.
    if (ticksUnseen_ == LONGEST_UNSEEN + 1)
        complaints_ += fmt::format("the bike is out of sight at x={:.0f}\n", bike.x);

    for (int degrees = -90; degrees <= 15; degrees += 15) {
        const auto hit =
            bike.compound.space()->rayCast({{bike.x, bike.y}, Vec2::polar(toRadians(degrees)), NEAR}, Filters::WHEEL);
        if (!hit || !hit->body->hasTag(CbTypes::SAW | CbTypes::SPIKES))
            continue;
        const double x = hit->point.x;
        // Time already in view plus time left at the present speed: 0.25 s seen and 100 px to go
        // at 400 px/s make 0.5 s, too little without a sign. The floor of 1 px/s avoids a division
        // by zero.
        const double warning = secondsInView(x) + (x - bike.x) / std::max(bike.speed, 1.0);
        if (warning < FAIR_WARNING && !signposted(x) && x > lastComplaint_ + SAME_HAZARD) {
            complaints_ +=
                fmt::format("the hazard at x={:.0f} comes with {:.2f} s of warning and no sign\n", x, warning);
            lastComplaint_ = x;
        }
    }
}

bool Lookout::signposted(double x) const {
    return std::ranges::any_of(track_.warnings,
                               [&](double sign) { return x - sign >= SIGN_NEAREST && x - sign <= SIGN_FARTHEST; });
}

double Lookout::secondsInView(double x) const {
    const auto first = std::ranges::find_if(horizons_, [&](double horizon) { return horizon > x; });
    // Half a tick is taken off because the spot came into view somewhere between two ticks: three
    // ticks count as 0.25 s.
    return (static_cast<double>(horizons_.end() - first) - 0.5) * TICK;
}

} // namespace vrombo::ride
