#pragma once

#include "game/race/world/LevelObject.h"

#include <array>

namespace vrombo {

/// A helicopter in the scenery, with two turning rotors.
class HelicopterObject : public LevelObject, public IUpdated {
public:
    void create(const ObjectRecord& record) override;
    void update(double time) override;

private:
    std::array<std::shared_ptr<DisplayObject>, 2> rotors_;
};

} // namespace vrombo
