#pragma once

namespace vrombo {

class GameObject;

/// Shows the objects of a world.
class GameView {
public:
    virtual ~GameView() = default;

    /// Called for every object that has a `graphic`.
    virtual void add(GameObject& object) = 0;
    virtual void start() = 0;
    virtual void release() = 0;
};

} // namespace vrombo
