/*
 * Drives the campaign and cyber maps by taps, drags and keys, and checks which level starts, which
 * gates open and where a failed load ends. The tests usually set up progress in the inventory,
 * open the map, and then aim at markers and gates found in the display tree. Places are read anew
 * before a touch because scrolling moves them. Where a file is removed or broken, the map must
 * report it and remain usable.
 */
#include "base/Log.h"
#include "game/GameTest.h"
#include "game/data/LevelFiles.h"
#include "game/gui/map/LevelMapGUI.h"
#include "game/gui/map/LockButton.h"
#include "game/gui/map/SwipeLayer.h"

namespace vrombo {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Map : public GameWithServicesTest {
protected:
    MapGUI& map() { return *game.top<MapGUI>(); }
    // Levels count from 1 and items from 0, so level 16 is item 15. This relies on the items being
    // found in level order, and at() throws for a level the map does not have.
    Vec2 marker(int level) { return game.all<MapItem>().at(static_cast<std::size_t>(level - 1))->localToGlobal({}); }

    /// Scrolls the gate into view and gives its place.
    Vec2 gate(int world) {
        // The world must have a lock on the map, as the search result is used unchecked. The place
        // is worked out after the scroll, since the scroll moves the gate.
        const std::vector<LockButton*> locks = game.all<LockButton>();
        const LockButton& lock = **std::ranges::find(locks, world, &LockButton::id);
        game.top<SwipeLayer>()->scrollTo(-lock.x);
        return lock.localToGlobal({});
    }

    // A level chosen by mistake gets a second to replace the map before the check.
    bool staysOnTheMap() {
        game.advance(1);
        return game.top<MapGUI>() != nullptr;
    }

    int levelStarted() {
        game.waitForState("Race");
        return GameData::raceId;
    }
};

TEST_F(Map, TheRaceButtonPlaysTheNextLevelThatIsOpenOrElseTheLast) {
    // Fifteen finished levels with one world open leave the button on 15 and invite to the gate.
    // With the second world open it goes on to 16. After the last level, 75 in the campaign or 10
    // in the cyber zone, it stays on that level.
    const struct {
        int zone;
        int finished;
        int worlds;
        int level;
        bool invitesToGate;
    } cases[] = {
        {CAMPAIGN, 0, 1, 1, false},   {CAMPAIGN, 15, 1, 15, true}, {CAMPAIGN, 15, 2, 16, false},
        {CAMPAIGN, 75, 5, 75, false}, {CYBER, 0, 5, 1, false},     {CYBER, 10, 5, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << " after " << c.finished);
        game.finishLevels(c.zone, c.finished, 1);
        // World 0 is open from the start, so two worlds need a single unlock, that of world 1.
        for (int world = 1; world < c.worlds; ++world)
            inventory.unlockWorld(world);
        game.openMap(c.zone);
        EXPECT_EQ(game.sees("Tap to unlock"), c.invitesToGate);
        // The map has to open scrolled to the level that the button would play.
        EXPECT_TRUE((Rect{0, 0, 720, 480}.contains(marker(c.level))));

        game.tapOn(*map().race_btn);
        EXPECT_EQ(levelStarted(), c.level);
        EXPECT_EQ(GameData::zoneID, c.zone);
    }
}

TEST_F(Map, AMarkerIsChosenByATapButNotWhenLockedVeiledOrDragged) {
    game.finishLevels(CAMPAIGN, 2, 1);
    // Level 16 gets a result while its world is still shut, so a refused tap on it must be due to
    // the gate. Level 4 is locked since 3 is yet to be finished.
    inventory.setRaceResult(CAMPAIGN, 16, 1, 60);
    game.openMap(CAMPAIGN);
    game.tap(marker(4));
    EXPECT_TRUE(staysOnTheMap());
    game.drag(marker(2), 1);
    EXPECT_TRUE(staysOnTheMap());

    const double before = marker(16).x;
    game.drag(marker(2), -200);
    game.advance(1);
    // Read a second after the drag, so the map moved by just the 200 of the finger and did not
    // glide on.
    EXPECT_DOUBLE_EQ(marker(16).x, before - 200);
    game.tap(marker(16));
    EXPECT_TRUE(staysOnTheMap());

    // Back to the start, to show that marker 2 does react to a plain tap.
    game.drag({100, 240}, 500);
    game.tap(marker(2));
    EXPECT_EQ(levelStarted(), 2);
}

TEST_F(Map, GatesOpenInOrderAndAtTheirPriceWithAStarFromAVideo) {
    // Fifteen levels with two stars each and four more make 34, one short of the price of the
    // first gate.
    game.finishLevels(CAMPAIGN, 15, 2);
    for (int star = 0; star < 4; ++star)
        inventory.incStar();
    game.openMap(CAMPAIGN);
    game.tap(gate(1));
    EXPECT_TRUE(game.sees("34/35"));

    game.tapText("34");
    game.tapText("Yes");
    game.waitFor("35/35");
    game.drag(gate(1), 5);
    EXPECT_EQ(inventory.worlds(), std::set{0}) << "neither the video nor a swipe opens it";

    for (int star = 0; star < 100; ++star)
        inventory.incStar();
    // The stars now suffice, but gate 1 is still shut, so gate 2 must refuse.
    game.tap(gate(2));
    EXPECT_EQ(inventory.worlds(), std::set{0});

    game.drag(gate(1), 5, 1);
    EXPECT_EQ(inventory.worlds(), (std::set{0, 1})) << "a flick counts as a tap";
    EXPECT_THAT(app.analytics(), Contains("Paywall/Paywall1/Stars"));
    // The map that is already open has to take in the new world without being opened again.
    EXPECT_EQ(map().maxId, 16);
    game.tap(marker(16));
    EXPECT_EQ(levelStarted(), 16);
}

TEST_F(Map, ALevelThatCannotBeReadIsReportedAndTheMapWorksOn) {
    app.remove("data/maps/2.rrl");
    game.finishLevels(CAMPAIGN, 1, 3);
    game.openMap(CAMPAIGN);
    const ErrorCapture errors;
    game.tap(marker(2));
    EXPECT_THAT(errors.lines, Contains(HasSubstr("data/maps/2.rrl")));
    EXPECT_TRUE(game.sees("Level could not be loaded"));
    EXPECT_EQ(inventory.getTotalStars(), 3);

    game.tapText("OK");
    // Gives the dialog time to go before the map is tapped again.
    game.advance(0.6);
    game.tap(marker(1));
    EXPECT_EQ(levelStarted(), 1);
}

TEST_F(Map, ARaceThatLacksItsArtLeadsBackToTheMapAndCanBeTriedAgain) {
    game.openMap(CAMPAIGN);
    // Removed after the map has opened, so the failure falls into the race's load.
    app.remove("sd/bike/bike.geom");
    const ErrorCapture errors;
    game.tap(marker(1));
    game.waitFor("Level could not be loaded");
    EXPECT_THAT(errors.lines, Contains(HasSubstr("bike.geom")));

    // With the file back the second try must load it afresh and not remember the failure.
    app.restore("sd/bike/bike.geom");
    game.tapText("OK");
    game.advance(0.6);
    game.tap(marker(1));
    EXPECT_EQ(levelStarted(), 1);
}

TEST_F(Map, ARaceWhoseWorldCannotStartLeadsBackToTheMap) {
    // The gravity is still a finite double, so the level can be read and the failure comes when
    // its world is set up.
    app.write(levelPath(CAMPAIGN, 1), R"({"settings": {"gravityY": 1e308, "theme": 0, "prizes": "30,40,50"},
        "layers": [[{"className": "GroundPather", "params": {"x": 0, "y": 0, "physic": true,
                        "vertices": [{"x": 0, "y": 0}, {"x": 9000, "y": 0}]}},
                    {"className": "PlayerWP", "params": {"x": 600, "y": -40}}]]})");
    game.openMap(CAMPAIGN);
    const ErrorCapture errors;
    game.tap(marker(1));
    game.waitFor("Level could not be loaded");
    EXPECT_THAT(errors.lines, Contains(HasSubstr("gravity")));
}

TEST_F(Map, BackLeadsToTheMenuAtAnyMomentOfTheMapsOrTheShopsLoad) {
    // Every count of frames presses Back at a different moment of the load, from its first frame
    // to the 25th.
    for (int frames = 0; frames < 25; ++frames) {
        SCOPED_TRACE(frames);
        game.openMap(CAMPAIGN);
        game.tapOn(*game.top<LevelMapGUI>()->cyber_btn);
        ASSERT_TRUE(game.runUntil([&] { return game.state() == "CyberLevelMap"; }));
        game.step(frames);
        game.tapKey(keys::BACK);
        game.waitForState("Menu");

        game.openMap(CAMPAIGN);
        game.tap({36, 24});
        game.step(frames);
        game.tapKey(keys::BACK);
        game.waitForState("Menu");
    }
}

TEST_F(Map, TheCyberBikeIsEquippedForAllThirtyGears) {
    // Nine levels with three gears and one with two make 29, so EQUIP must not change the skin
    // yet.
    game.finishLevels(CYBER, 9, 3);
    game.finishLevels(CYBER, 10, 2);
    game.openMap(CYBER);
    game.tapText("EQUIP");
    EXPECT_EQ(inventory.skin(), 1);
    EXPECT_TRUE(game.sees("29/30"));

    game.finishLevels(CYBER, 10, 3);
    // The first visit acquires the bike. The second starts from skin 1 again and just puts it on,
    // so the purchase is counted once.
    for (int visit = 0; visit < 2; ++visit) {
        inventory.saveCurrentSkin(1);
        game.openMap(CYBER);
        game.tapText("EQUIP");
        EXPECT_EQ(inventory.skin(), 9);
        EXPECT_FALSE(game.sees("EQUIP"));
    }
    EXPECT_THAT(app.analytics(), Contains("Bike Aquired/Purchased/Bike 9").Times(1));
    game.openMap(CYBER);
    EXPECT_FALSE(game.sees("EQUIP"));
}

} // namespace
} // namespace vrombo
