/*
 * Builds levels from short scripts and inspects the records that come out, or the error when the
 * script is wrong. Each ride is compiled together with a one-piece library and a fixed first line,
 * and the tests then pick records by class name. Heights in scripts count upwards while y in the
 * records counts downwards, which is why the expected values are negative.
 */
#include "bake/levels/Interpreter.h"

#include "bake/SourceError.h"

#include <gmock/gmock.h>

namespace vrombo::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Value build(const std::string& ride) {
    const Script library = parseScript("piece post @at $when=_own\n"
                                       "    record Dec1 at when=$when\n"
                                       "    record ToggleE at on=$when\n",
                                       "pieces.level");
    const std::string text = "theme 0; stars 10 20 30; record FinishZone 0\n" + ride;
    return buildLevel(library, parseScript(text, "7.level"), "7.level");
}

// Records come back layer by layer in their stored order, which lets a test pair the second post
// with the second trigger.
std::vector<Value> paramsOf(const Value& level, const char* className) {
    std::vector<Value> found;
    for (const Value& layer : *level["layers"].get<Value::Array>())
        for (const Value& record : *layer.get<Value::Array>())
            if (record["className"] == Value(className))
                found.push_back(record["params"]);
    return found;
}

TEST(LevelScript, ThingsStandOnGroundNotYetDrawnAndJoinTheirSectionAndGroups) {
    const Value level = build("post 300^10\n"
                              "slope 600 200\n"
                              "section\n"
                              "post -150\n");
    const double start = *paramsOf(level, "PlayerWP")[0]["x"].number();
    const std::vector<Value> posts = paramsOf(level, "Dec1");
    const std::vector<Value> triggers = paramsOf(level, "ToggleE");
    ASSERT_EQ(posts.size(), 2U);

    EXPECT_EQ(posts[0]["x"], Value(start + 300));
    // The slope climbs 200 over 600, so the ground at 300 is 100 high, and ^10 lifts the post to
    // 110.
    EXPECT_EQ(posts[0]["y"], Value(-110));
    // A negative place counts back from the end of the ground: 600 - 150 = 450, where the slope is
    // 150 high.
    EXPECT_EQ(posts[1]["y"], Value(-150));
    EXPECT_EQ(posts[0]["safeId"], Value(0));
    EXPECT_EQ(posts[1]["safeId"], Value(1));
    EXPECT_NE(posts[0]["id"], posts[1]["id"]);
    // Both records of one use of the piece share a group, while the line above shows that two uses
    // get different ones.
    EXPECT_EQ(posts[1]["id"], triggers[1]["id"]);
}

TEST(LevelScript, AMoverStartsAtTheCentreOfItsBodyAndFindsItByAPointInside) {
    // The centre of this bracket lies in its empty mouth.
    const Value level = build("shape 0,300 300,300 300,290 10,290 10,110 300,110 300,100 0,100 body=loose\n"
                              "move 0,50 speed=100\n");
    const Value mover = paramsOf(level, "MoverPather")[0];
    const auto& path = *mover["vertices"].get<Value::Array>();
    const double y = *mover["y"].number();
    // The bracket reaches from 100 to 300, so its centre is 200 high, and the move of 50 ends at
    // 250. The path is relative to the mover, hence the sum with its y.
    EXPECT_NEAR(y + *path[0]["y"].number(), -200, 0.02);
    EXPECT_NEAR(y + *path[1]["y"].number(), -250, 0.02);
    // The arms lie at heights 100 to 110 and 290 to 300. A mover more than 90 away from the
    // centre's height has left the mouth and stands level with an arm.
    EXPECT_GT(std::abs(y + 200), 90);
}

TEST(LevelScript, MistakesNameTheirLine) {
    // A mistake inside a piece names two lines: first the one that uses the piece, then the one
    // within it.
    const std::pair<const char*, const char*> cases[] = {
        {"\nflatt 100", "7.level:3: there is no command or piece `flatt`"},
        {"slope 100 risee=4", "7.level:2: `slope` has no use for \"risee\""},
        {"post", "7.level:2: `post` needs its `at`"},
        {"slope -50", "7.level:2: the ground cannot lean back"},
        {"hollow 100\n    slope 50", "7.level:3: there is no ground here"},
        {"repeat 2\n    slope 9\n  slope 9", "7.level:4: the indentation"},
        {"shape 0,0 50,50 50,0 0,70", "7.level:2: the outline"},
        {"record Tnt0 0 when=boom", "no trigger switches \"boom\""},
        {"piece again\n    again\nagain", "7.level:4: in `again`:\n7.level:3: `again` keeps using itself"},
    };
    for (const auto& [ride, message] : cases)
        EXPECT_THAT([&] { build(ride); }, ThrowsMessage<SourceError>(HasSubstr(message)));
}

} // namespace
} // namespace vrombo::bake
