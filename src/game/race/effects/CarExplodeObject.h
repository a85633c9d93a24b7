#pragma once

#include "base/Callback.h"
#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"

#include <memory>
#include <vector>

namespace vrombo {

class MovieClip;

/// The animation of an explosion, for the bike and for crates: `CarExplodeObject::get().activate(x, y)`.
class CarExplodeObject : public GameObject,
                         public IRestarted,
                         public IUpdated,
                         public std::enable_shared_from_this<CarExplodeObject> {
public:
    /// The idle explosions of the race world. `PoolUtil` fills it for each level.
    static inline std::vector<std::shared_ptr<CarExplodeObject>> pool;

    /// A new explosion, already in the race world.
    static std::shared_ptr<CarExplodeObject> createPooled();
    /// Takes an idle explosion, or makes one. It goes back into the pool by itself once it has played.
    static CarExplodeObject& get();

    CarExplodeObject();

    /// `maxSizeCallback` comes when the fireball hides what is behind it. A restart drops both callbacks.
    void activate(double x, double y, Callback<> maxSizeCallback = {}, Callback<> completeCallback = {});

    void update(double time) override;
    void restart() override;
    void release() override;

private:
    void retire();

    std::shared_ptr<MovieClip> clip_; ///< null when the art is missing
    Callback<> maxSizeCallback_;
    Callback<> completeCallback_;
};

} // namespace vrombo
