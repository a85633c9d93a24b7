#pragma once

#include "game/assets/RaceAssetsLoader.h"
#include "game/states/BaseState.h"

namespace vrombo {

/// Makes a race ready behind the curtain: reads, loads and builds whatever is not there yet, or puts the built world
/// back to its start. A level that cannot be made ready leads to its zone's map, which says so.
class PreRaceState : public BaseState {
public:
    void start() override;

private:
    void loadAssets();
    void prepareWorld();
    void startRace();
    void giveUp(std::string_view reason);

    RaceAssetsLoader loader_;
};

} // namespace vrombo
