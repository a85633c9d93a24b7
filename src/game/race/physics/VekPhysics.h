#pragma once

#include "framework/gamecore/TorsaPhysics.h"

namespace vrombo {

/// The physics of a race: the level's gravity, and the rules that turn contacts into crashes, checkpoints, boosts,
/// switches and sounds.
class VekPhysics : public TorsaPhysics {
public:
    void start() override;

private:
    bool hasListeners_ = false;
};

} // namespace vrombo
