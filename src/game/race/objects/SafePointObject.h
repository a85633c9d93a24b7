#pragma once

#include "engine/display/MovieClip.h"
#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A checkpoint. It is `active` once reached, and stays so until the level restarts.
class SafePointObject : public LevelObject, public IRestarted {
public:
    void create(const ObjectRecord& record) override;
    void restart() override { setReached(false); }

private:
    void processCollide();
    void setReached(bool reached);

    std::shared_ptr<MovieClip> flag_;
};

} // namespace vrombo
