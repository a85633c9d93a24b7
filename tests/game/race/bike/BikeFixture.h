#pragma once

#include "base/Math.h"
#include "game/race/bike/BikeObject.h"
#include "game/race/bike/PlayerController.h"
#include "game/sounds/Sounds.h"
#include "support/RaceFixture.h"
#include "support/TestSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vrombo {

/// The real bike, by default at rest at x = 0 on a long flat whose top lies at y = 0.
class BikeFixture : public testing::Test, public RaceFixture {
protected:
    static constexpr double RIDE_HEIGHT = 36;
    static constexpr Vec2 START{0, -60};

    void onFlat(std::vector<ObjectRecord> more = {}, int skin = 1) {
        more.push_back(ground({{-3000, 0}, {40000, 0}}));
        on(std::move(more), skin);
    }

    /// With no ground, the bike is left in free fall.
    void on(std::vector<ObjectRecord> records, int skin = 1) {
        records.push_back(startAt(START));
        build(levelOf(std::move(records)), skin);
        run(0.7);
    }

    /// Puts the whole bike somewhere else, as it is posed now.
    void place(Vec2 position, double degrees, Vec2 velocity = {}) {
        const Vec2 origin = frame().position();
        const double turn = toRadians(degrees) - frame().rotation();
        for (const physics::BodyPtr& body : bike().compound.bodies()) {
            body->setPose(position + (body->position() - origin).rotated(turn), body->rotation() + turn);
            body->setVelocity(velocity);
            body->setAngularVelocity(0);
        }
    }

    /// The seconds until `done`, or infinity.
    double timeUntil(const std::function<bool()>& done, double limit = 10) {
        const auto begin = milliseconds();
        return runUntil(done, limit) ? static_cast<double>(milliseconds() - begin) / 1000 : INFINITY;
    }

    /// The largest `measure` over the next `seconds`.
    double peakOf(const std::function<double()>& measure, double seconds) {
        double peak = measure();
        runUntil(
            [&] {
                peak = std::max(peak, measure());
                return false;
            },
            seconds);
        return peak;
    }

    /// Gives a sound of the catalogue half a second of its own, so that `isPlaying` tells of it alone.
    Snd& listenTo(Snd*& sound) {
        sound = standIns_.emplace_back(std::make_unique<Snd>([] { return levelSound(0.1F, 0.5); })).get();
        return *sound;
    }

    void TearDown() override { world().release(); } // while the stand-ins last

    physics::Body& frame() const { return *bike().frame->body; }
    Vec2 headOnFrame() const { return frame().worldToLocal(bike().driver->head().position()); }
    /// Degrees, positive with the nose down.
    double pitch() const { return toDegrees(frame().rotation()); }
    double topSpeed() const { return CarsData::params->maxSpeed; }

private:
    std::vector<std::unique_ptr<Snd>> standIns_;
};

} // namespace vrombo
