#pragma once

#include "base/Vec2.h"
#include "game/race/world/LevelObject.h"

namespace vrombo {

/// A rectangle of the level that takes the camera while its group is switched on.
class CameraZone : public LevelObject, public IActivatable, public IRestarted {
public:
    /// The axis along which the camera may still follow the bike.
    enum Move { STATIC, HOR, VER };

    /// The zone that frames the camera, if any.
    static inline const CameraZone* current = nullptr;

    void create(const ObjectRecord& record) override;
    void activate(bool value) override;
    void restart() override { current = nullptr; }
    void release() override;

    /// Where the camera is centred for a bike at `car`.
    Vec2 centerFor(Vec2 car) const;
    double scale() const { return scale_; }

private:
    double limit(double value) const;

    Vec2 center_;
    double scale_ = 1;
    Move move_ = STATIC;
    double minMove_ = 0;
    double maxMove_ = 0;
};

} // namespace vrombo
