/*
 * Checks what a bike shows besides itself: smoke, dust, trails, head flames and explosions, along
 * with the drawing order of its parts. The fixture builds a bike of a chosen skin, and the tests
 * read the display tree and the effect objects directly instead of comparing pixels. Skins 4 and 5
 * serve as the special cases, the first with trails instead of smoke, the second with flames.
 */
#include "BikeFixture.h"
#include "engine/display/MovieClip.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/RibbonTrail.h"
#include "game/assets/AssetsStorage.h"
#include "game/race/effects/CarExplodeObject.h"
#include "game/race/effects/ParticlesObject.h"
#include "game/race/effects/TrailObject.h"
#include "game/race/world/VekGameView.h"

namespace vrombo {
namespace {

class BikeEffects : public BikeFixture {
protected:
    /// Smoke and dust.
    std::vector<Vec2> flyingClips() const {
        // Looks only at direct children of the object layer, and skips hidden clips, so a clip
        // counts while it is shown.
        std::vector<Vec2> places;
        for (const DisplayObjectPtr& child : world().view().objects->children())
            if (dynamic_cast<const MovieClip*>(child.get()) && child->visible)
                places.push_back(child->position());
        return places;
    }

    // A higher child index is drawn later and so lies on top.
    int depthOf(const GameObject& object) const { return world().view().objects->childIndex(*object.graphic); }
};

TEST_F(BikeEffects, EverySkinHasItsPicturesItsDrawingOrderAndItsExtras) {
    // One letter for each skin from 1 to 9, where y means the part is drawn above the frame.
    const std::string_view armAbove = "yy.....yy";
    const std::string_view forkAbove = "yy.yy.y..";
    for (int skin = 1; skin <= 9; ++skin) {
        SCOPED_TRACE(skin);
        onFlat({}, skin);
        EXPECT_TRUE(AssetsStorage::instance().missingKeys.empty());
        EXPECT_EQ(depthOf(*bike().suspendBack) > depthOf(*bike().frame), armAbove[skin - 1] == 'y');
        EXPECT_EQ(depthOf(*bike().suspendFront) > depthOf(*bike().frame), forkAbove[skin - 1] == 'y');
        EXPECT_EQ(flyingClips().empty(), skin == 4);
        EXPECT_EQ(all<TrailObject>().size(), skin == 4 ? 2U : 0U);
        EXPECT_EQ(all<ParticlesObject>().size(), skin == 5 ? 1U : 0U);

        // The far end of the arm's picture, one arm length from its pivot, must meet the wheel's
        // centre once transformed.
        const Vec2 armEnd = bike().suspendBack->graphic->transform().apply(
            Vec2{bike().suspendBack->graphic->pivotX + CarsData::geom.at(skin).suspend_back_w,
                 bike().suspendBack->graphic->pivotY});
        EXPECT_LT(distance(armEnd, bike().backWheel->body->position()), 0.01);
    }
}

TEST_F(BikeEffects, OnlyASpinningWheelThrowsDustAndItSettles) {
    onFlat({}, 4); // which has no smoke
    // Both pedals together spin the wheel while the bike stays put.
    PlayerController::accel = PlayerController::brake = true;
    run(1);
    const std::vector<Vec2> dust = flyingClips();
    ASSERT_GT(dust.size(), 20U);
    Vec2 mean;
    for (const Vec2 place : dust)
        mean += place / static_cast<double>(dust.size());
    // The dust must lie behind the wheel on average, and above the ground.
    EXPECT_LT(mean.x, bike().backWheel->body->position().x);
    EXPECT_LT(mean.y, -5);

    ride(1);
    run(3);
    EXPECT_TRUE(flyingClips().empty());
}

TEST_F(BikeEffects, ATrailDoesNotStreakAcrossARevive) {
    onFlat({}, 4);
    ride(1);
    run(2);
    bike().review();
    runFrames(1);
    const auto& ribbon = static_cast<const RibbonTrail&>(*bike().backWheel->trail->graphic);
    // A ribbon joined across the jump would have its newest segment centred midway between the old
    // place and the new one.
    EXPECT_LT(distance(ribbon.segmentCenter(ribbon.numSegments() - 1), bike().backWheel->body->position()), 10);
}

TEST_F(BikeEffects, HeadFlamesFreezeInAPauseAndBurnOnThroughCrashAndRevive) {
    onFlat({}, 5);
    const auto& flames = static_cast<const ParticleSystem&>(*find<ParticlesObject>().graphic);
    restart();
    bike().driver->parts[DriverObject::HEAD]->particles->deactivate();
    const std::size_t alight = flames.numParticles();
    // The particles are stopped, so three more seconds may neither add nor remove one.
    advance(3);
    EXPECT_TRUE(alight > 0 && flames.numParticles() == alight);

    bike().review();
    bike().processDriverGround();
    run(1);
    EXPECT_TRUE(flames.isEmitting());
    EXPECT_EQ(flames.emitter, bike().driver->head().position());
}

TEST_F(BikeEffects, ExplosionsCallBackOnceReturnToThePoolAndAreCutShortByARestart) {
    onFlat();
    const Scope scope;
    std::string calls;
    const auto setOff = [&] {
        CarExplodeObject::get().activate(0, 0, {scope, [&] { calls += 'm'; }}, {scope, [&] { calls += 'c'; }});
    };
    // Six run at once, which makes the pool provide six separate objects.
    for (int i = 0; i < 6; ++i)
        setOff();
    runFrames(7);
    EXPECT_EQ(calls, "");
    runFrames(2);
    EXPECT_EQ(calls, "mmmmmm");
    run(2);
    EXPECT_EQ(calls, "mmmmmmcccccc");

    calls.clear();
    setOff();
    restart();
    restart();
    run(2);
    EXPECT_EQ(calls, "");
    // The count stays at six after two restarts, so the explosion cut short was returned once and
    // not twice.
    EXPECT_EQ(CarExplodeObject::pool.size(), 6U);
    for (const CarExplodeObject* explosion : all<CarExplodeObject>())
        EXPECT_FALSE(explosion->graphic->visible);
}

} // namespace
} // namespace vrombo
