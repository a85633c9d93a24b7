#pragma once

#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "support/PlayedGame.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace vrombo {

/// The whole game, freshly installed, with a sprint for every level.
class GameTest : public testing::Test {
protected:
    static constexpr int CAMPAIGN = GameData::CAMPAIGN;
    static constexpr int CYBER = GameData::CYBER;

    explicit GameTest(ServiceMode services = ServiceMode::None) : game(app.options(services)) {}

    /// Rides a level through to its results.
    void playLevel(int zoneId, int raceId) {
        game.startRace(zoneId, raceId);
        game.rideToFinish();
        game.waitForResults();
    }

    TestApp app;
    PlayedGame game;
    Inventory& inventory = Inventory::instance();
};

/// The same with the sample ads, and with analytics.
class GameWithServicesTest : public GameTest {
protected:
    GameWithServicesTest() : GameTest(ServiceMode::Local) {}

    /// The banner is all that the overlay holds between two full-screen ads.
    bool bannerShown() { return game.overlay().numChildren() > 0 && game.overlay().children().front()->visible; }
};

} // namespace vrombo
