/*
 * Puts single hazards into small levels and checks what they do to the bike, to loose bodies and
 * to their own graphics. Some tests ride a real bike through the level; others leave it out and
 * trigger the hazard directly, by a contact callback or by switching its group. Much of the
 * checking concerns state after a restart or a revive, when a hazard must be whole again even if
 * it was caught halfway through its effect. The y axis points down, so a bike that is lifted has a
 * smaller y.
 */
#include "game/race/bike/BikeObject.h"
#include "game/race/objects/BoostObject.h"
#include "game/race/objects/DynamicBodyObject.h"
#include "game/race/objects/GeyserObject.h"
#include "game/race/objects/GlassBlock.h"
#include "game/race/objects/SafePointObject.h"
#include "game/race/objects/TntObject.h"
#include "game/race/physics/BodyData.h"
#include "support/RaceFixture.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

class HazardsTest : public testing::Test {
protected:
    // Runs the contact callback stored with the body, which stands in for a bike on the glass.
    static void touch(const GlassBlock& glass) { glass.body->userData.get<GlassData>().collideCallback(); }

    static std::ptrdiff_t streaksOf(const GeyserObject& geyser) {
        // Hidden clips are left out, so the count is of streaks on show and not of children. The
        // static_cast is unchecked and relies on the geyser's graphic being a Sprite.
        return std::ranges::count_if(static_cast<const Sprite&>(*geyser.graphic).children(), [](const auto& child) {
            return child->visible && dynamic_cast<const GeyserPartClip*>(child.get());
        });
    }

    RaceFixture race;
};

TEST_F(HazardsTest, GlassBearsTheBikeForItsTimeAndThenDropsIt) {
    race.build(levelOf({record("Glass0", R"("x": 500, "y": 8, "ttl": 2)"), startAt({500, -40})}));
    race.run(1.6);
    EXPECT_LT(race.bike().y, -25);
    // This makes 2.4 s in all, past the ttl of 2, whereas the check before it came at 1.6 s.
    race.run(0.8);
    EXPECT_GT(race.bike().y, 100);
}

TEST_F(HazardsTest, GlassFlickersForFifteenFramesOfRealTime) {
    race.buildWithoutBike(levelOf({record("Glass0", R"("x": 0, "y": 0, "ttl": 0.6)")}));
    const GlassBlock& glass = race.find<GlassBlock>();
    std::vector<long> percent;
    // The glass is touched again before every step, as under a standing bike, so repeated contact
    // must not start the flicker anew. The limit of 99 ends the loop if the glass never breaks.
    for (touch(glass); glass.body->space() && percent.size() < 99; touch(glass)) {
        percent.push_back(std::lround(100 * glass.graphic->alpha));
        race.step();
    }
    EXPECT_THAT(percent, testing::ElementsAre(100, 100, 0, 100, 100, 100, 0, 0, 100, 80, 60, 40, 20, 0, 17));
    EXPECT_FALSE(glass.graphic->visible);
}

TEST_F(HazardsTest, ARestartMendsBreakingGlassAtItsOwnScale) {
    race.buildWithoutBike(levelOf({record("Glass0", R"("x": 0, "y": 0, "scaleX": 2, "scaleY": 0.5)")}));
    const GlassBlock& glass = race.find<GlassBlock>();
    touch(glass);
    race.step(11);
    race.restart();
    // Gives any leftover of the interrupted breaking time to take effect; the glass must still be
    // solid after it.
    race.run(1);
    EXPECT_TRUE(glass.body->space() && glass.graphic->visible);
    EXPECT_EQ((Vec2{glass.graphic->scaleX, glass.graphic->scaleY}), (Vec2{2, 0.5}));
}

TEST_F(HazardsTest, ARidePastPadAndCheckpointIntoASawRevivesThereAndFinishes) {
    // The order along x matters: first pad at 500, checkpoint at 900, second pad at 1200, deadly
    // block at 1800, finish at 2500. The bike thus uses both pads and passes the checkpoint before
    // it dies.
    race.build(levelOf({
        ground({{0, 0}, {6000, 0}}),
        startAt({300, -40}),
        record("BoostE", R"("x": 500, "y": -30, "time": 0.3, "force": 500, "safeId": 1)"),
        record("SafePointE", R"("x": 900, "y": -60, "width": 40, "height": 200, "id": 3)"),
        record("BoostE", R"("x": 1200, "y": -30, "time": 0.3, "force": 500, "safeId": 3)"),
        record("LandscapeShaper", {{1800, -200}, {1900, -200}, {1900, 0}, {1800, 0}},
               R"("physic": 1, "isStatic": 1, "layer": 3, "id": 7)"),
        record("FinishZone", R"("x": 2500, "y": -100, "width": 64, "height": 200)"),
    }));
    BikeObject& bike = race.bike();
    race.ride(1);
    EXPECT_TRUE(race.runUntil([&] { return bike.isBoosting(); }));
    ASSERT_TRUE(race.runUntil([&] { return bike.dead; }));
    EXPECT_FALSE(race.find<BoostObject>(1).graphic->visible);

    race.revive();
    race.runFrames(1);
    EXPECT_NEAR(bike.x, 900, 2);
    // Only the pad whose safeId equals the checkpoint's id 3 comes back. The one with safeId 1
    // lies behind the bike and stays spent.
    EXPECT_FALSE(race.find<BoostObject>(0).graphic->visible);
    EXPECT_TRUE(race.find<BoostObject>(1).graphic->visible);
    EXPECT_EQ(dynamic_cast<MovieClip&>(*race.find<SafePointObject>().graphic).currentFrame(), 1);

    // Switching group 7 on clears the block out of the way; otherwise the bike would meet it again
    // before the finish.
    race.world().activate(7, true);
    EXPECT_TRUE(race.runUntil([&] { return bike.finished; }));
}

TEST_F(HazardsTest, AGeyserLiftsTheBikeEvenWhileItLooksIdle) {
    race.build(levelOf({ground({{0, 0}, {1000, 0}}), startAt({500, -40}),
                        record("GeyserE", R"("x": 500, "y": -200, "width": 400, "height": 200, "rotation": -90,
                                             "speed": 1400, "id": 4)")}));
    // Group 4 is never switched on here, so the lift has to work without it and without a single
    // streak.
    EXPECT_TRUE(race.runUntil([&] { return race.bike().y < -400; }, 2));
    EXPECT_NEAR(race.bike().x, 500, 30);
    EXPECT_EQ(streaksOf(race.find<GeyserObject>()), 0);
}

TEST_F(HazardsTest, AGeyserEmitsAtItsRateWhileItIsOnAndNear) {
    const auto geyser = [](std::string_view more) {
        return record("GeyserE", fmt::format(R"("y": 0, "width": 400, "height": 50, "speed": 1000, {})", more));
    };
    race.buildWithoutBike(levelOf({geyser(R"("x": 0, "rate": 0.5)"), geyser(R"("x": 0, "rate": 3, "id": 4)"),
                                   geyser(R"("x": 9000, "id": 4)"), startAt({0, 0})}));
    const auto streaks = [&] {
        std::vector<std::ptrdiff_t> counts;
        std::ranges::transform(race.all<GeyserObject>(), back_inserter(counts),
                               [](auto* one) { return streaksOf(*one); });
        return counts;
    };
    race.runFrames(4);
    race.world().activate(4, true);
    race.runFrames(6);
    // Ten frames at 0.5 a frame make 5 streaks. The second geyser has been on for six frames at 3
    // a frame, which makes 18, and the third is too far away to emit.
    EXPECT_THAT(streaks(), testing::ElementsAre(5, 18, 0));
    race.run(1);
    // A streak crosses 400 at a speed of 1000 in 0.4 s, or 24 frames, so the first geyser levels
    // off at 24 * 0.5 = 12. The second is held by the size of its pool.
    EXPECT_THAT(streaks(), testing::ElementsAre(12, GeyserObject::PART_COUNT, 0));
    race.restart();
    // The restart switches group 4 off and clears its streaks, while the geyser without a group
    // keeps its own.
    EXPECT_THAT(streaks(), testing::ElementsAre(12, 0, 0));
}

TEST_F(HazardsTest, ABlastPushesWhatItsRaysMeetFirst) {
    // Counts of zero and below must yield a blast without rays: nothing is pushed, yet the crate
    // still goes.
    for (const int count : {8, 0, -3}) {
        race.buildWithoutBike(
            levelOf({record("BarrelE", R"("x": 72, "y": 0)"), record("BarrelE", R"("x": 150, "y": 0)"),
                     record("BarrelE", R"("x": 0, "y": -223)"),
                     record("Tnt0", fmt::format(R"("x": 0, "y": 0, "physic": 1, "impulse": 1000, "radius": 200, "id": 1,
                                           "count": {})",
                                                count))},
                    0, 0));
        const TntObject& crate = race.find<TntObject>();
        crate.body->setPosition({-500, 0}); // the blast stays where the record put it
        // Switching off must not set the crate off, and the second switching on must not fire it
        // again, which would add to the impulse measured below.
        race.world().activate(1, false);
        race.world().activate(1, true);
        race.world().activate(1, true);

        std::vector<double> impulses;
        for (const DynamicBodyObject* barrel : race.all<DynamicBodyObject>())
            impulses.push_back(std::round(barrel->body->velocity().length() * barrel->body->mass()));
        // The push fades evenly with distance: 750 = 1000 * (1 - 50 / 200), with the ray meeting
        // the first barrel 50 from the centre. The second barrel is shielded by the first, and the
        // third lies just beyond the radius.
        EXPECT_THAT(impulses, testing::ElementsAre(count > 0 ? 750 : 0, 0, 0)) << count;
        EXPECT_FALSE(crate.body->space());
    }
}

TEST_F(HazardsTest, TheBikeSetsOffACrateThatScattersAStack) {
    std::vector records{ground({{0, 0}, {4000, 0}}), startAt({300, -40}),
                        record("Tnt0", R"("x": 880, "y": -22, "impulse": 1000, "radius": 300, "count": 36, "id": 1)"),
                        record("Tnt0", R"("x": 3000, "y": -22, "id": 1)"),
                        record("ToggleE", R"("x": 500, "y": -50, "width": 20, "height": 200, "id": 1)")};
    // Box centres are 40 apart, at -20, -60 and -100, so the lowest rests on the ground at 0.
    for (int level = 0; level < 3; ++level)
        records.push_back(record("RemovedCrate", fmt::format(R"("x": 940, "y": {})", -20 - 40 * level)));
    race.build(levelOf(records));
    const TntObject& near = race.find<TntObject>(0);
    // Lets the stack settle and proves that it does not drift, so later movement cannot be put
    // down to a poor start.
    race.run(1.5);
    EXPECT_NEAR(race.find<DynamicBodyObject>(2).body->position().x, 940, 0.5) << "the stack stands by itself";

    race.ride(1);
    // The toggle at x = 500 shares id 1 with both crates, so the bike sets them off well before it
    // reaches the first.
    ASSERT_TRUE(race.runUntil([&] { return near.active; }));
    EXPECT_TRUE(near.graphic->visible) << "until the fireball covers it";
    EXPECT_FALSE(race.find<TntObject>(1).graphic->visible) << "out of sight it goes at once";
    race.ride(-1);
    race.run(0.9);
    EXPECT_FALSE(near.graphic->visible);
    for (const DynamicBodyObject* box : race.all<DynamicBodyObject>())
        EXPECT_GT(box->body->position().x, 1000);
}

TEST_F(HazardsTest, ACrateRevivedInMidBlastStaysInSight) {
    race.buildWithoutBike(levelOf({record("Tnt0", R"("x": 0, "y": 0, "id": 1, "safeId": 2)"), startAt({0, 0})}));
    race.runFrames(1);
    race.world().activate(1, true);
    // The crate's safeId matches this checkpoint, so it is restored while its blast is still
    // running. The second that follows would let a hiding left over from that blast take effect.
    race.world().restartFromSafePoint(2);
    race.run(1);
    EXPECT_TRUE(race.find<TntObject>().graphic->visible);
}

} // namespace
} // namespace vrombo
