/*
 * Gives the physics tests a space with gravity and short helpers that put boxes, crates, balls and
 * a floor into it. The tests inherit the helpers through the fixture, and run() then advances the
 * space in fixed steps.
 */
#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/Space.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vrombo::physics {

/// A space under the game's gravity, stepped as the game steps it.
struct Scene {
    static constexpr double GRAVITY = 1400;
    static constexpr double STEP = 1.0 / 120;

    Scene() { space.setGravity({0, GRAVITY}); }

    BodyPtr box(BodyType type, Vec2 position, double width, double height, const ShapeDef& def = {}) {
        BodyPtr body = Body::create(type, position);
        // The shape comes first, since a space refuses a dynamic body that has none.
        body->addBox(width, height, def);
        space.add(*body);
        return body;
    }

    BodyPtr crate(Vec2 position, const ShapeDef& def = {}) { return box(BodyType::Dynamic, position, 20, 20, def); }

    BodyPtr ball(Vec2 position, double radius, const ShapeDef& def = {}) {
        BodyPtr body = Body::create(BodyType::Dynamic, position);
        body->addCircle(radius, def);
        space.add(*body);
        return body;
    }

    /// Its top lies at y = 0.
    BodyPtr floor(const ShapeDef& def = {}) { return box(BodyType::Static, {0, 50}, 20000, 100, def); }

    void run(double seconds) {
        run(seconds, [] {});
    }

    template <class Function>
    void run(double seconds, Function afterStep) {
        // Rounding keeps the count right when the division lands just below a whole number. A
        // failed ASSERT only leaves the callback it stands in, so the loop has to look for it and
        // stop.
        for (long step = std::lround(seconds / STEP); step > 0 && !testing::Test::HasFatalFailure(); --step) {
            space.step(STEP);
            afterStep();
        }
    }

    Space space;
};

struct PhysicsTest : testing::Test, Scene {};

} // namespace vrombo::physics
