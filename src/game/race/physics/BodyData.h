#pragma once

#include "base/Vec2.h"
#include "engine/physics/Body.h"

#include <functional>

// The user data through which bodies, game objects and the contact rules find each other, as in
// `body->userData.get<SurfaceData>().isGround = true`. See also `BodyGraphic` and `StartPose`.

namespace vrombo {

/// What the contact rules do to the bike.
class ContactHandler {
public:
    virtual bool isDead() const = 0;
    /// The crash.
    virtual void processDriverGround() = 0;
    virtual void processDriverSpikes() = 0;
    virtual void explode() = 0;
    virtual void processFinish() = 0;
    virtual void setReviewPos(Vec2 position, int id) = 0;
    virtual void addBoost(double time, double force) = 0;

protected:
    ~ContactHandler() = default;
};

/// On the frame, the wheels and the rider's parts.
struct BikeBodyData {
    ContactHandler* handler = nullptr;
    Vec2 effectVel; ///< what a geyser pushes the body toward in this frame; zero for no push
};

/// On terrain and props.
struct SurfaceData {
    bool isGround = false; ///< a wheel or the frame on it is not flying
    bool isWheel = false;  ///< a motor turns this body rather than the other
};

/// With `CbTypes::GLASS`.
struct GlassData {
    std::function<void()> collideCallback;
};

/// With `CbTypes::BOOST`.
struct BoostPadData {
    double time = 0; ///< s
    double force = 0;
    std::function<bool()> collideCallback; ///< true when the pad gives its boost
};

/// With `CbTypes::SAFE_POINT`.
struct SafePointData {
    int id = 0;
    std::function<void()> collideCallback;
};

/// With `CbTypes::TOGGLE`.
struct ToggleData {
    std::function<void(bool entering, bool riderDead)> collideCallback;
};

/// With `CbTypes::GEYSER`.
struct GeyserData {
    Vec2 velocity; ///< of the jet, px/s
};

/// On a joint.
struct JointData {
    bool skipActive = false; ///< its prop was frozen, so a restart leaves the hinge inactive
};

/// The first collision of `body` with something that counts as ground, or null. Good as long as `Body::contacts()`.
const physics::Contact* findGroundContact(const physics::Body& body);

} // namespace vrombo
