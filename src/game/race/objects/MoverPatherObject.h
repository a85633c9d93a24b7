#pragma once

#include "base/Vec2.h"
#include "game/race/world/LevelObject.h"

#include <vector>

namespace vrombo {

/// Carries a body along a path at a steady speed: a lift, a ferry, a tipping bridge, a moving anchor. The body is the
/// loose one under its origin, or a small carrier of its own for later hinges to hold on to. It is `active` while it
/// runs.
///
/// Switches are counted: each switch-on adds one to the drive and each switch-off takes one away. At 0 the mover
/// stands, and a change of sign reverses it. A mover with a stop rule moves on by one stop for each switch instead.
class MoverPatherObject : public LevelObject, public IUpdated, public IActivatable, public IRestarted, public ISafed {
public:
    void create(const ObjectRecord& record) override;
    void update(double time) override;
    void activate(bool value) override { value ? switchOn(1) : switchOff(1); }
    void restart() override;
    void review() override { restart(); }
    void release() override;
    /// Change the drive by `dir`.
    void switchOn(int dir);
    void switchOff(int dir);

    bool isUnattached() const override { return !carrier_; }

private:
    struct Settings {
        std::vector<Vec2> points; // in the world
        double speed;             // px/s
        double position;          // px along the path at the start
        double baseStartTime;     // s
        double sideWait;          // s at each end
        double sideAngle;         // rad, turned at the far end and taken back at the first
        bool cycle;
        bool baseActive; // runs from the level start
        bool stopOnEnd;
        bool stopOnPoint;

        static Settings read(const Params& params);
    };

    bool hasStops() const { return settings_.stopOnEnd || settings_.stopOnPoint; }
    void setDrive(int dir);
    void rewind();
    void placeAtStart();
    void wait(double time);
    void move(double time);
    void arrive();
    void arriveAtEnd();
    void aim();
    void reverse();
    int nextPoint() const;
    int lastPoint() const { return static_cast<int>(settings_.points.size()) - 1; }

    Settings settings_{};
    std::shared_ptr<physics::Body> carrier_;
    double baseRot_ = 0; // rad

    int dir_ = 0;
    int prevDir_ = 1;  ///< the last drive other than 0
    int pointId_ = 0;  ///< the point that the carrier comes from
    int pointDir_ = 1; ///< along the list or against it
    Vec2 velocity_;
    double timeToPoint_ = 0; // s
    double startTime_ = 0;   // s left to wait
    double angleSpeed_ = 0;  // rad/s of the turn during this wait
    double sideTarget_ = 0;  // rad
};

} // namespace vrombo
