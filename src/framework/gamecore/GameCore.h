#pragma once

#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"
#include "framework/gamecore/GamePhysics.h"
#include "framework/gamecore/GameView.h"

#include <memory>
#include <vector>

namespace vrombo {

/// The registry of a world: it owns every object from `add` until `release`, and drives their view and physics.
class GameCore {
public:
    GameCore(std::unique_ptr<GameView> view, std::unique_ptr<GamePhysics> physics);
    virtual ~GameCore();

    /// Called each time play begins, after a restart too.
    void start();

    /// Takes an object whose `body` and `graphic` are already made; null is ignored. There is no way back out.
    void add(std::shared_ptr<GameObject> object);

    /// Steps the physics, then every `IUpdated` object, including those added on the way.
    virtual void update(double time);

    /// Puts every `IRestarted` object back to the level start.
    virtual void restart();

    /// Releases every object and leaves the world empty, ready for the next level. Not to be called from `update`.
    virtual void release();

    GameView& view() const { return *view_; }
    GamePhysics& physics() const { return *physics_; }
    /// In the order added.
    const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }

protected:
    /// Lets a subclass file a new object under contracts of its own.
    virtual void added(GameObject&) {}

private:
    std::unique_ptr<GameView> view_;
    std::unique_ptr<GamePhysics> physics_;
    std::vector<std::shared_ptr<GameObject>> objects_;
    std::vector<IUpdated*> updated_;
    std::vector<IRestarted*> restarted_;
};

} // namespace vrombo
