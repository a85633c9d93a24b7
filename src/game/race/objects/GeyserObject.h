#pragma once

#include "engine/display/MovieClip.h"
#include "game/race/objects/GeyserPartClip.h"
#include "game/race/world/LevelObject.h"

#include <vector>

namespace vrombo {

/// A jet that blows bike and rider along its direction. Its group switches only the picture: it pushes even while it
/// looks idle. One with a group starts switched off.
class GeyserObject : public LevelObject, public IUpdated, public IActivatable, public IRestarted, public ISafed {
public:
    static constexpr int PART_COUNT = 60;

    void create(const ObjectRecord& record) override;
    void update(double time) override;
    void activate(bool value) override;
    void restart() override;
    void review() override { restart(); }

private:
    void createParts(Sprite& jet, Vec2 size, double speed);
    void emit();

    std::shared_ptr<MovieClip> anim_;
    /// A ring: the oldest streak is taken again, even in flight.
    std::vector<std::shared_ptr<GeyserPartClip>> parts_;
    std::size_t partPos_ = 0;
    Rect nozzle_;         ///< where streaks start, in the jet's own space
    Rect area_;           ///< all that the jet can paint, in the world
    double emitRate_ = 1; // streaks per update
    double emitCounter_ = 0;
};

} // namespace vrombo
