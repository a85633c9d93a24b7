#pragma once

namespace vrombo {

class GameObject;

/// Simulates the objects of a world.
class GamePhysics {
public:
    virtual ~GamePhysics() = default;

    /// Called for every object that has a `body`.
    virtual void add(GameObject& object) = 0;
    virtual void start() = 0;
    virtual void update(double time) = 0;
    virtual void release() = 0;
};

} // namespace vrombo
