/*
 * Checks how level records become objects: which class a name and its members select, which
 * display layer the object gets, and what happens to records that can't be built. The tests read
 * the build's own report and the captured errors as well as the resulting world. Most reuse one
 * fixture for several builds, so anything that outlives its level would disturb the next.
 */
#include "game/race/world/RaceBuilder.h"

#include "base/Log.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "game/data/CarsData.h"
#include "game/data/GameConfig.h"
#include "game/race/decor/DecorMultiObject.h"
#include "game/race/objects/RemovedBodyObjects.h"
#include "game/race/terrain/PlankObject.h"
#include "game/race/world/ClassRules.h"
#include "game/race/world/ObjectTypes.h"
#include "support/RaceFixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <typeindex>

namespace vrombo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Names are matched with regard to case and suffix: "Dec2_1" and "Dec2_1_dup1" give different
// classes, and "dec1" gives none. An id of 0 or a number in quotes makes a decor switchable, while
// -1, null or a word leaves it plain.
TEST(RaceBuilderTest, TheFirstRuleThatMatchesPicksTheClass) {
    const struct {
        const char* className;
        const char* members;
        std::type_index expected;
    } cases[] = {
        {"PillarPather_dup2", "", typeid(PlankObject)},
        {"Pillar3", "", typeid(DecorObject)},
        {"Plank0", "", typeid(DynamicBodyObject)},
        {"Plank1", "", typeid(void)},
        {"Dec2_1", "", typeid(DecorMultiObject)},
        {"Dec2_1_dup1", "", typeid(DecorObject)},
        {"VecDec_0_dup1", "", typeid(void)},
        {"RemovedBarrel", "", typeid(RemovedBodyObjects)},
        {"Dec1", R"("id": 0)", typeid(DecorActObject)},
        {"Sign1", R"("id": "5")", typeid(DecorActObject)},
        {"Dec1", R"("id": -1)", typeid(DecorObject)},
        {"Dec1", R"("id": null)", typeid(DecorObject)},
        {"Dec1", R"("id": "sky")", typeid(DecorObject)},
        {"dec1", "", typeid(void)},
    };
    for (const auto& test : cases) {
        const auto object = objectFor(record(test.className, test.members), 0);
        const LevelObject* made = object.get();
        // `typeid` of a dereferenced null pointer throws, so `void` stands for "no object" on both
        // sides of the comparison.
        EXPECT_EQ(std::type_index(made ? typeid(*made) : typeid(void)), test.expected)
            << test.className << " " << test.members;
    }
}

TEST(RaceBuilderTest, ARecordThatCannotBeBuiltIsSkippedAndLeavesNoTrace) {
    const std::pair<ObjectRecord, const char*> broken[] = {
        {record("", ""), "\"className\" is missing"},
        {record("ToggleE", R"("x": 0, "y": 0, "height": 10)"), "\"width\" is missing"},
        {record("Glass77", R"("x": 0, "y": 0)"), "no entry \"Glass77\""},
        {record("LandscapeShaper", {{0, 0}, {50, 0}, {99, 0}}, R"("graphic": true)"), "no area"},
        {record("LandscapeShaper", {{0, 0}, {90, 50}, {90, 0}, {0, 20}}, R"("physic": true)"), ""},
        {record("LandscapeShaper", {{0, 0}, {90, 0}, {0, 20}}, R"("physic": true, "density": 0)"), ""},
        {record("GroundPather", {{5, 5}, {5, 5}}, R"("camera": true)"), "no length"},
        {record("GroundPather", {{0, 0}, {INFINITY, 0}}, R"("physic": true)"), "point 1"},
        {{"BarrelE", Params(Value::Object{{"x", std::nan("")}, {"y", 0}})}, "\"x\" is not a number between"},
        {record("BoostE", R"("x": 0, "y": 0, "force": 1e308)"), "\"force\" is not a number between"},
        {record("MoverPather", {{0, 0}, {0, 50}}, R"("position": 0)"), "\"speed\" is missing"},
        {record("MotorJointE", R"("x": 0, "y": 0, "rate": 9, "graphic": 1, "scaleX": "big")"), "\"scaleX\""},
        {record("PlayerWP", R"("x": 1)"), "\"y\" is missing"},
    };
    RaceFixture race;
    for (const auto& [bad, reason] : broken) {
        SCOPED_TRACE(bad.className + " " + reason);
        LevelRecord level = levelOf({});
        // The bad record sits between two good ones, which gives it the place "layer 1, record 1"
        // and shows that building goes on after it.
        level.layers.push_back({record("BarrelE", R"("x": 0, "y": 0)"), bad, ground({{0, 99}, {500, 99}})});
        const ErrorCapture errors;
        race.buildWithoutBike(level);

        EXPECT_THAT(errors.lines, ElementsAre(testing::AllOf(HasSubstr("layer 1, record 1"), HasSubstr(reason))));
        EXPECT_EQ(race.report().skipped.size(), 1);
        // Just the barrel and the ground; a body left behind by a half-built record would be the
        // third.
        EXPECT_EQ(TorsaPhysics::space().bodies().size(), 2);
        const physics::Body& barrel = *race.find<DynamicBodyObject>().body;
        // The broken motor and mover both lie on the barrel at (0, 0). Had they taken hold of it
        // before failing, it would now have a joint, a locked rotation or no longer be dynamic.
        EXPECT_TRUE(barrel.isDynamic() && barrel.allowsRotation() && barrel.joints().empty());
    }
}

TEST(RaceBuilderTest, TheReportNamesWhatWouldSilentlyNotWork) {
    RaceFixture race;
    // The barrel lies exactly where the first three records look for a body, but they see only
    // what was built before them.
    race.buildWithoutBike(levelOf({
        record("PivotJointE", R"("x": 0, "y": 0)"),
        record("MotorJointE", R"("x": 0, "y": 0, "rate": 90)"),
        record("MoverPather", {{0, 0}, {0, 50}}, R"("speed": 50, "position": 0)"),
        record("BarrelE", R"("x": 0, "y": 0)"), // too late for them
        record("Dec99", R"("x": 0, "y": 0, "id": 0)"),
        record("Trampoline", ""),
    }));
    // Problems are grouped by kind, not listed in record order: the unknown class comes before the
    // missing picture, though its record comes later.
    EXPECT_THAT(race.report().problems(), ElementsAre("no body under layer 0, record 0 (PivotJointE)",
                                                      "no body under layer 0, record 1 (MotorJointE)",
                                                      "no body under layer 0, record 2 (MoverPather)",
                                                      "no such class: Trampoline", "no such picture: Dec99"));

    // Objects that found no body stay in the world, so switching, running and restarting them must
    // still work.
    race.world().activate(0, true);
    race.run(0.1);
    race.restart();
    race.buildWithoutBike(levelOf({}));
    EXPECT_THAT(race.report().problems(), testing::IsEmpty());
}

TEST(RaceBuilderTest, TheLastStartPointCountsAndIsForgottenWithTheLevel) {
    RaceFixture race;
    race.buildWithoutBike(levelOf({startAt({1, 2}), startAt({30, 40})}));
    // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(CarsData::cars.player(), (Vec2{30, 40}));
    race.buildWithoutBike(levelOf({}));
    EXPECT_EQ(CarsData::cars.player(), (Vec2{GameConfig::GAME_W / 2.0, 240}));
}

TEST(RaceBuilderTest, RecordLayerAndThemeDecideTheDisplayLayer) {
    using namespace ObjectTypes;
    const auto decor = [](const char* name) { return record(name, R"("x": 0, "y": 0)"); };
    // Used in layer 0 under two themes: FRONT in theme 0 and LANDSCAPE in theme 2, so the theme
    // alone makes the difference.
    const ObjectRecord metal = record("GroundPather", {{0, 0}, {99, 0}}, R"("line": true, "lineId": 3)");
    const struct {
        ObjectRecord object;
        std::size_t layer;
        int theme;
        int expected;
    } cases[] = {
        {decor("Dec1"), 1, 0, LANDSCAPE},
        {decor("Dec1"), 2, 0, FRONT},
        {decor("Dec14_dup3"), 3, 0, LANDSCAPE_BACK},
        {metal, 0, 0, FRONT},
        {record("LandscapeShaper", {{0, 0}, {9, 0}, {0, 9}}, R"("layer": 1, "graphic": 1)"), 2, 0, LANDSCAPE_SHAPE},
        {metal, 0, 2, LANDSCAPE},
        {decor("Dec2_1"), 5, 2, LANDSCAPE},
        {decor("SignGo"), 2, 5, LANDSCAPE_BACK},
    };
    RaceFixture race;
    for (const auto& test : cases) {
        LevelRecord level = levelOf({}, test.theme);
        // Cuts or extends the level so that the wanted layer is the last one, which is then
        // replaced by the single record under test. For layer 2 this leaves three layers.
        level.layers.resize(test.layer + 1);
        level.layers.back() = {test.object};
        race.buildWithoutBike(level);
        const LevelObject& object = race.find<LevelObject>();
        EXPECT_EQ(object.type, test.expected) << test.object.className << " in theme " << test.theme;
        EXPECT_TRUE(object.graphic && object.graphic->stage());
    }
}

} // namespace
} // namespace vrombo
