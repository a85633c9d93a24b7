/*
 * Sends bodies of the bike through an object of the level and checks which calls come back and in
 * which order. The fixture is itself the ContactHandler, so the calls of the rules and the
 * callbacks stored on the object end up as words in one string. A case adds an object, then one or
 * more parts, and then calls play(), which runs the frames, releases the rules and hands over the
 * string. The last two tests look at the state of the bodies and at the sounds' view check
 * instead.
 */
#include "engine/app/HeadlessDevice.h"
#include "framework/utils/TorsaUtil.h"
#include "game/data/RacesData.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/VekPhysics.h"
#include "game/sounds/Sounds.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>

namespace vrombo {
namespace {

using enum physics::BodyType;
using physics::BodyPtr;
using physics::Tags;

/// Writes down what is done to the bike and to the level's object.
class ContactRules : public testing::Test, public ContactHandler {
protected:
    ContactRules() {
        RacesData::data.gravityY = 0;
        rules.start();
        rules.start(); // must not double the listeners
    }

    bool isDead() const override { return dead; }
    void processDriverGround() override { log += "crash "; }
    void processDriverSpikes() override { log += "cry "; }
    void explode() override { log += "explode "; }
    void processFinish() override { log += "finish "; }
    void setReviewPos(Vec2 position, int id) override { log += fmt::format("save{}@{} ", id, position.x); }
    void addBoost(double time, double force) override { log += fmt::format("boost{}x{} ", time, force); }

    BodyPtr addObject(Tags tags) {
        const bool sensor = tags.matches(CbTypes::BOOST | CbTypes::SAFE_POINT | CbTypes::ZONE_FINISH | CbTypes::GEYSER |
                                         CbTypes::TOGGLE);
        // Water takes the sensors' filter although its shape is no sensor but a fluid. Whatever is
        // in neither group, such as spikes, a saw or glass, gets the filter of solid ground.
        const physics::Filter filter = sensor || tags == CbTypes::WATER ? Filters::SENSOR : Filters::GROUND;
        BodyPtr body = TorsaUtil::createRectBodyWH(Static, filter, sensor, 20, 200, {40, 0}, 0, tags);
        if (tags == CbTypes::WATER)
            body->shapes().front()->setFluid({.viscosity = 0});
        body->userData.get<GlassData>() = {[this] { log += "crack "; }};
        body->userData.get<SafePointData>() = {7, [this] { log += "flag "; }};
        // The pad is ready only while nothing has been logged, so the first boost written down
        // makes it refuse the next body.
        body->userData.get<BoostPadData>() = {2, 5, [this] { return log.empty(); }};
        body->userData.get<GeyserData>() = {{0, -300}};
        // A dead rider changes the word only on entering; leaving reads the same either way.
        body->userData.get<ToggleData>() = {[this](bool entering, bool riderDead) {
            log += !entering ? "leave " : riderDead ? "drift " : "enter ";
        }};
        TorsaPhysics::space().add(*body);
        return body;
    }

    /// A body of the bike on its way through the object.
    BodyPtr addPart(Tags tag) {
        const bool rider = tag.matches(CbTypes::DRIVER | CbTypes::DRIVER_PART);
        BodyPtr body =
            TorsaUtil::createCircleBody(Dynamic, rider ? Filters::DRIVER_PART : Filters::WHEEL, false, 10, {}, 0, tag);
        body->userData.get<BikeBodyData>().handler = this;
        // Without gravity the part flies straight. In the 30 frames of play() it can cover 200 *
        // 0.5 = 100 units, while the object ends at x = 50, so a part that nothing stops both
        // enters and leaves it.
        body->setVelocity({200, 0});
        TorsaPhysics::space().add(*body);
        return body;
    }

    std::string play() {
        for (int frame = 0; frame < 30; ++frame)
            rules.update(1.0 / 60);
        // Callers put their next case in the same place without another start(), so they count on
        // the rules still working after a release. Emptying the log matters too, as a boost pad is
        // ready only while it is empty.
        rules.release();
        return std::exchange(log, {});
    }

    HeadlessDevice headless;
    VekPhysics rules;
    std::string log;
    bool dead = false;
};

TEST_F(ContactRules, EachBodyOfTheBikeMeetsEachObjectInItsOwnWay) {
    using namespace CbTypes;
    // The words stand in the order of the calls. Spikes, for example, make a limb cry before it
    // crashes, and glass cracks before the head's crash is reported. Only the switch that also has
    // TOGGLE_OFF reports the leaving.
    const struct {
        Tags object;
        const char* machine;
        const char* limb;
        const char* head;
    } table[] = {
        {GROUND, "", "", "crash explode "},
        {GROUND | GLASS, "crack ", "crack ", "crack crash explode "},
        {SPIKES, "crash explode ", "cry crash ", "cry crash "},
        {SAW, "crash explode ", "cry crash explode ", "cry crash explode "},
        {WATER, "", "crash explode ", "crash explode "},
        {ZONE_FINISH, "", "finish ", "finish "},
        {SAFE_POINT, "", "save7@40 flag ", "save7@40 flag "},
        {BOOST, "boost2x5 ", "boost2x5 ", ""},
        {TOGGLE, "enter ", "", ""},
        {TOGGLE | TOGGLE_OFF, "enter leave ", "", ""},
    };
    for (const auto& row : table) {
        for (const auto& [part, expected] : {std::pair{WHEEL, row.machine},
                                             {BODY_COLLIDER, row.machine},
                                             {DRIVER_PART, row.limb},
                                             {DRIVER, row.head}}) {
            addObject(row.object);
            addPart(part);
            EXPECT_EQ(play(), expected) << "row " << &row - table;
        }
    }
}

TEST_F(ContactRules, ADeadRiderSavesNothingAndSwitchesAreToldSo) {
    dead = true;
    // One object plays both roles: the rider's head would save at it and the wheel switches it.
    // The single word expected shows that the save is dropped while the switch still hears of the
    // wheel.
    addObject(CbTypes::SAFE_POINT | CbTypes::TOGGLE);
    addPart(CbTypes::DRIVER);
    addPart(CbTypes::WHEEL);
    EXPECT_EQ(play(), "drift ");
}

TEST_F(ContactRules, TwoBodiesInOneStepGetOneBoostAndFireAOneShotSwitchOnce) {
    // Both parts start at the same point with equal size and speed, so they reach the object in
    // the same step. The second boost is refused because the log is no longer empty.
    const BodyPtr object = addObject(CbTypes::BOOST | CbTypes::TOGGLE | CbTypes::TOGGLE_OFF);
    // The switch removes its own object in the middle of the step. The second body must then not
    // fire it again, and no leaving may follow in spite of TOGGLE_OFF.
    object->userData.get<ToggleData>().collideCallback = [&](bool, bool) {
        TorsaUtil::disposeBody(*object);
        log += "fire ";
    };
    addPart(CbTypes::WHEEL);
    addPart(CbTypes::BODY_COLLIDER);
    EXPECT_EQ(play(), "boost2x5 fire ");
}

TEST_F(ContactRules, SpikesPinTheRiderAndAGeyserBlowsAllButHisHead) {
    // Moved from x = 40 to the origin, the geyser surrounds the parts from the first frame, and
    // the spikes stay ahead of them.
    addObject(CbTypes::GEYSER)->setPosition({});
    addObject(CbTypes::SPIKES);
    const BodyPtr limb = addPart(CbTypes::DRIVER_PART);
    const BodyPtr head = addPart(CbTypes::DRIVER);
    const BodyPtr wheel = addPart(CbTypes::WHEEL);
    // The frames are run by hand because play() would release the rules before the bodies could be
    // examined.
    for (int frame = 0; frame < 30; ++frame)
        rules.update(1.0 / 60);
    EXPECT_FALSE(limb->allowsMovement() || head->allowsRotation());
    EXPECT_TRUE(wheel->allowsMovement());
    EXPECT_EQ(limb->userData.get<BikeBodyData>().effectVel.y, -300);
    EXPECT_EQ(head->userData.get<BikeBodyData>().effectVel.y, 0);
}

TEST_F(ContactRules, OnlyAHardKnockOfAPropIsHeard) {
    int knocks = 0;
    // The hook counts how often the rules ask whether a knock is in view. Its answer is false each
    // time, as the count is never below zero.
    Sounds::instance().inView = [&](double, double) { return ++knocks < 0; };
    for (const Tags prop : {CbTypes::BARREL, CbTypes::WOOD}) {
        // The two impulses lie just below and just above the limit of 400, so 395 must pass
        // unheard and 405 must be asked about exactly once.
        for (const double impulse : {395.0, 405.0}) {
            addObject({});
            const BodyPtr body = TorsaUtil::createCircleBody(Dynamic, Filters::GROUND, false, 20, {}, 0, prop);
            body->applyImpulse({impulse, 0}, {});
            TorsaPhysics::space().add(*body);
            play();
            EXPECT_EQ(std::exchange(knocks, 0), impulse > 400 ? 1 : 0);
        }
    }
}

} // namespace
} // namespace vrombo
