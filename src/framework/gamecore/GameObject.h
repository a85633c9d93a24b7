#pragma once

#include "base/Scope.h"

#include <memory>

namespace vrombo {

class DisplayObject;

namespace physics {
class Body;
}

/// A thing in a world: a picture, a body, both or neither. What else it can do is told by its contracts.
class GameObject {
public:
    GameObject() = default;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    virtual ~GameObject() = default;

    /// Handed to the view when the object is added to the world.
    std::shared_ptr<DisplayObject> graphic;
    /// A second picture, which the object places and disposes itself.
    std::shared_ptr<DisplayObject> graphicEx;
    /// Handed to the physics when the object is added to the world.
    std::shared_ptr<physics::Body> body;
    /// Each kind of object gives this its own meaning.
    bool active = false;
    /// The view's layer for `graphic`; -1 is not shown.
    int type = -1;

    /// Disposes `graphic` and `body` and closes the scope. Errors are logged, so that the rest of a world still goes.
    virtual void release();

    /// Owns the object's tweens and callbacks.
    Scope& scope() { return scope_; }

private:
    Scope scope_;
};

} // namespace vrombo
