#pragma once

#include "engine/physics/Space.h"
#include "framework/gamecore/GamePhysics.h"

#include <memory>

namespace vrombo {

class DisplayObject;

/// Body user data: the picture that takes the body's pose after every update while the body is dynamic and awake.
struct BodyGraphic {
    std::weak_ptr<DisplayObject> graphic;
    std::weak_ptr<DisplayObject> graphicEx; ///< stands in for a missing `graphic`

    /// Gives the picture the pose of `body`; does nothing for a body without one.
    static void follow(const physics::Body& body);
};

/// Steps the world's space and moves the pictures with their bodies.
class TorsaPhysics : public GamePhysics {
public:
    TorsaPhysics();
    TorsaPhysics(const TorsaPhysics&) = delete;
    TorsaPhysics& operator=(const TorsaPhysics&) = delete;
    ~TorsaPhysics() override;

    /// The space of the physics made last, for objects that add and remove bodies themselves.
    static physics::Space& space();

    /// Puts the object's body into the space, with its whole compound if it has one.
    void add(GameObject& object) override;
    void start() override {}
    /// Two half steps, then the pictures follow.
    void update(double time) override;
    /// Disposes every body that is left and empties the space for the next level.
    void release() override;

private:
    physics::Space space_;
};

} // namespace vrombo
