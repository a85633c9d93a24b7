#pragma once

#include "base/Callback.h"
#include "engine/physics/Compound.h"
#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"
#include "game/data/CarsData.h"
#include "game/race/bike/CarController.h"
#include "game/race/bike/DriverObject.h"
#include "game/race/bike/Effectors.h"
#include "game/race/bike/Flight.h"
#include "game/race/bike/FrameObject.h"
#include "game/race/bike/WheelObject.h"
#include "game/race/physics/BodyData.h"

#include <memory>

namespace vrombo {

/// A frame on two sprung wheels with a rider: it tilts, flies, counts its flips, boosts and revives. How it drives,
/// sounds and crashes is `BikeObject`'s. The world updates its pieces first, so it sees their latest ground state.
class CarObject : public GameObject, public IUpdated, public IRestarted, public IDriven, public ContactHandler {
public:
    /// Each is called only while set.
    Callback<> callbackFinish; ///< for every part of the rider that enters the finish
    Callback<> callbackDie;
    Callback<int> callbackStunt; ///< on landing, with the flips of each direction that has any

    /// Every body of the bike that is simulated.
    physics::Compound compound;
    /// The pieces are game objects of their own; null once the bike is released.
    std::shared_ptr<FrameObject> frame;
    std::shared_ptr<WheelObject> backWheel;
    std::shared_ptr<WheelObject> frontWheel;
    std::shared_ptr<DriverObject> driver;
    /// The pictures of the swing arm and the fork; null for a skin without them.
    std::shared_ptr<GameObject> suspendBack;
    std::shared_ptr<GameObject> suspendFront;

    std::unique_ptr<CarController> controller = std::make_unique<CarController>();

    /// What the camera follows: the frame, or the rider's head once he has crashed.
    double x = 0;
    double y = 0;
    double rotation = 0; ///< of the frame, not reduced to one turn
    double speed = 0;    ///< of the frame, px/s
    bool hasGround = false;
    bool started = false; ///< a control has been used since the last restart
    bool accell = false;  ///< the throttle is open
    bool dead = false;
    bool finished = false;
    int safeId = -1; ///< the last checkpoint passed alive; -1 for none

    /// Whether the bike takes input.
    bool drive() const { return drive_; }
    void setDrive(bool value) override { drive_ = value; }

    const Flight& flight() const { return flight_; }
    bool isBoosting() const { return boost_.isRunning(); }

    void update(double time) override;
    /// Revives the bike, upright and at rest, at the last checkpoint or else at the start.
    virtual void review();
    void restart() override;
    void release() override;

    bool isDead() const override { return dead; }
    void processFinish() override;
    void setReviewPos(Vec2 position, int id) override;
    void addBoost(double time, double force) override;

protected:
    /// Assembles the bike at `start`. It is not ready to ride before its first `restart`.
    CarObject(const CarParams& params, const BikeGeometry& geometry, Vec2 start);

    /// Acts on the controller's throttle and brake.
    virtual void applyDrive(double time) = 0;
    void applyTilt(int tilt);
    /// The pictures of the frame and the wheels.
    void setVisible(bool value);
    void showSuspension(bool visible);

    /// Calls a copy, because the listener may clear the original.
    template <class... Args>
    static void report(Callback<Args...> callback, Args... args) {
        callback(args...);
    }

    const CarParams params_;

private:
    void followBodies();
    void updateFlight(double time, double previousSpeed);
    void land(double impactSpeed);
    void ride(double time);
    int leanWithoutTilt() const;
    void updateSmoke(double time);
    void placeSuspension();
    void connectAll(bool value);
    void placeAtReviewPos();

    Vec2 suspendBackLocal_;
    double suspendBackW_;
    BoostEffector boost_;
    Flight flight_;
    double smokeTimer_ = 0;
    bool drive_ = true;
};

} // namespace vrombo
