/*
 * Turns the state of the bike's physics bodies into what the pilot decides on. The frame gives
 * place and motion, and the wheels' contacts give the slope and the speed along it. When neither
 * wheel touches anything, the flight is followed ahead with ray casts to find where and at what
 * angle it ends.
 */
#include "ride/Senses.h"

#include "base/Math.h"
#include "engine/physics/Compound.h"
#include "engine/physics/Space.h"
#include "game/data/CarsData.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/bike/FrameObject.h"
#include "game/race/bike/WheelObject.h"
#include "game/race/physics/Filters.h"

namespace vrombo::ride {
namespace {

constexpr double FLIGHT_STEP = 0.06;   // s
constexpr double LONGEST_FLIGHT = 6;   // s
constexpr double BELLY = 26;           // px under the frame: the point whose flight is followed
constexpr double STEEPEST_SLOPE = 1.2; // rad: anything steeper is a wall or a ceiling

double slopeOf(Vec2 normal) {
    return normal.perpendicular().angle();
}

/// The wheels turn on their own axles, so only their mass counts.
double inertiaOf(const BikeObject& bike) {
    const Vec2 centre = bike.compound.worldCenterOfMass();
    // The loop adds the inertia of every body, so starting at minus that of the wheels cancels
    // theirs. A wheel of inertia 5 and mass 2, 10 px from the centre, adds -5 + 5 + 2 * 100 = 200.
    double inertia = -bike.backWheel->body->inertia() - bike.frontWheel->body->inertia();
    for (const physics::BodyPtr& body : bike.compound.bodies())
        inertia += body->inertia() + body->mass() * (body->worldCenterOfMass() - centre).lengthSquared();
    return inertia;
}

Landing foreseeLanding(const BikeObject& bike) {
    const physics::Space& space = *bike.compound.space();
    Vec2 at = bike.frame->body->position() + Vec2{0, BELLY};
    Vec2 velocity = bike.frame->body->velocity();
    for (double time = 0; time < LONGEST_FLIGHT; time += FLIGHT_STEP) {
        // Half a step's gravity gives the exact path under constant gravity, so `at` must advance
        // before the velocity takes its full share.
        const Vec2 step = (velocity + space.gravity() * FLIGHT_STEP / 2) * FLIGHT_STEP;
        // A step of no length has no direction to cast along and would be divided by below.
        if (step.length() > 0)
            if (const auto hit = space.rayCast({at, step, step.length()}, Filters::WHEEL)) {
                const double slope = slopeOf(hit->normal);
                // Hitting halfway through the step that starts at 0.60 s gives 0.63 s. For a wall
                // or ceiling, a level landing is assumed.
                return {time + FLIGHT_STEP * hit->distance / step.length(),
                        std::abs(slope) < STEEPEST_SLOPE ? slope : 0};
            }
        at += step;
        velocity += space.gravity() * FLIGHT_STEP;
    }
    return {LONGEST_FLIGHT, 0};
}

} // namespace

Senses sense(const BikeObject& bike) {
    const physics::Body& frame = *bike.frame->body;
    Senses senses{.position = frame.position(),
                  .rotation = frame.rotation(),
                  .spin = frame.angularVelocity(),
                  .tiltPower = CarsData::params->flipTorque / inertiaOf(bike),
                  .fastestSpin = CarsData::params->maxFlipSpeed};

    Vec2 support;
    // Besides answering, this sets the slope and the support's velocity for the speed below.
    const auto isDown = [&](const WheelObject& wheel) {
        const auto contacts = wheel.body->contacts();
        if (contacts.empty())
            return false;
        senses.slope = slopeOf(contacts.front().normal);
        support = contacts.front().other->isKinematic() ? contacts.front().other->velocity() : Vec2{};
        return true;
    };
    // Both wheels must be asked, the back one last: when both are down, its slope and support
    // prevail.
    senses.frontDown = isDown(*bike.frontWheel);
    senses.backDown = isDown(*bike.backWheel);

    const bool flying = !senses.backDown && !senses.frontDown;
    senses.speed = dot(frame.velocity() - support, flying ? Vec2{1, 0} : Vec2::polar(senses.slope));
    if (flying)
        senses.landing = foreseeLanding(bike);
    return senses;
}

} // namespace vrombo::ride
