/*
 * Plays the game against the sample ad server on this machine and follows the ads as a player
 * would meet them. The server notes each request it answers, so a test can compare what the game
 * fetched with what it shows. The steps form one session, and each ad depends on how many were
 * shown before it.
 */
#include "houseads/HouseAdServer.h"

#include "engine/app/Keys.h"
#include "engine/net/Http.h"
#include "game/data/GameData.h"
#include "game/services/HouseAdInterstitial.h"
#include "support/LoopbackServer.h"
#include "support/PlayedGame.h"
#include "support/TestApp.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <mutex>

namespace vrombo::houseads {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The sample server as scripts/house-ads.sh runs it, noting the requests that it answers.
class RunningServer {
public:
    const HouseAdServer& server() const { return server_; }

    std::vector<std::string> requests() const {
        // The callback below takes the same lock, because the server may add a request while the
        // test reads. A copy is returned, so the caller needs no lock.
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    // Has to stay the last member. Its callback uses the lock and the list, which must exist
    // before the server starts and outlive it; members are destroyed in reverse order.
    HouseAdServer server_{bakedAppDir().parent_path() / "house-ads", [this](std::string_view request) {
                              const std::lock_guard lock(mutex_);
                              requests_.emplace_back(request);
                          }};
};

TEST(SampleHouseAds, TakeTheirTurnsOnTheMenuThroughTheGamesOwnRequestsAndOpenTheirStorePages) {
    const RunningServer running;
    const TestApp app;
    // Done before the game is made, so it starts out with the address of this server.
    pointGameAt(app.options().appDir, running.server().houseAdUrl());
    PlayedGame game(app.options());
    // Lets the game step until its requests are done, then gives it a little more time to put the
    // ad up.
    const auto adOnShow = [&] {
        EXPECT_TRUE(pollUntil([&] { game.step(); }, [&] { return !game.http().busy(); }));
        game.advance(1);
        return game.top<HouseAdInterstitial>() != nullptr;
    };
    const auto enterMenuAgain = [&] {
        game.openMap(GameData::CAMPAIGN);
        game.tapKey(keys::BACK);
        EXPECT_TRUE(game.runUntil([&] { return game.state() == "Menu"; }));
    };

    game.bootToMenu();
    EXPECT_FALSE(adOnShow()) << "the very first launch shows none";
    EXPECT_THAT(running.requests(), ElementsAre("GET /a/ad/18 200"));

    // Three samples take turns, and the second harbour proves that the round begins again.
    for (const std::string_view sample : {"harbour", "crates", "dunes", "harbour"}) {
        SCOPED_TRACE(sample);
        enterMenuAgain();
        ASSERT_TRUE(adOnShow());
        EXPECT_EQ(running.requests().back(), fmt::format("GET /sample-{}.png 200", sample));
        game.tap({710, 10}); // the close area
        EXPECT_FALSE(game.top<HouseAdInterstitial>());
    }

    enterMenuAgain();
    ASSERT_TRUE(adOnShow());
    game.tap({360, 240});
    EXPECT_FALSE(game.top<HouseAdInterstitial>());
    // The ad after the last harbour is crates, so the tap must open the store page of that one.
    EXPECT_THAT(game.openedUrls(), Contains("market://details?id=org.example.sample.crates"));
}

} // namespace
} // namespace vrombo::houseads
