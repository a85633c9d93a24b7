/*
 * Lets the planner ride small levels written for one purpose each. A script is compiled with the
 * real pieces, written to a temporary file and read back both as a track and as a race, so planner
 * and game work on the same level. Each test has to call start before it uses either.
 */
#include "ride/Planner.h"

#include "bake/levels/Interpreter.h"
#include "base/Amf3.h"
#include "base/Files.h"
#include "game/data/LevelFiles.h"
#include "ride/Checks.h"
#include "support/HeadlessGame.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo::ride {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PilotTest : public testing::Test {
protected:
    /// Starts a race on the level of that script, which is written with the game's own pieces.
    void start(const std::string& script) {
        bake::Script library;
        for (const bake::Path& file : bake::listSources(sourceDir() / "content/levels/pieces"))
            std::ranges::move(bake::parseScript(readTextFile(file), file), std::back_inserter(library));
        // The theme, the stars and the finish are supplied here, so a test's script holds only the
        // ride between them and must end with a line break.
        const bake::Script level = bake::parseScript("theme 0; stars 20 30 40\n" + script + "finish\n", "test");
        writeFile(folder_ / "level.rrl", encodeAmf3(bake::buildLevel(library, level, "test")));
        track = Track::read(folder_ / "level.rrl");
        game.startRace(readLevelFile(folder_ / "level.rrl"));
    }

    HeadlessGame game;
    Track track;

private:
    TempDir folder_;
};

TEST_F(PilotTest, LearnsToWaitWhereTheThrottleAloneCrashes) {
    // The blade hangs low over the track and moves up only after its delay. Full throttle reaches
    // it too early, while a rider who holds back can pass below.
    start("flat 1200\n"
          "blade 0,60 70\n"
          "move 0,600 speed=400 delay=1.6 stop=end\n"
          "flat 600\n");
    EXPECT_EQ(rideOnThrottleAlone(game, track).end, Outcome::End::Crashed);

    Ride ride(game, track);
    EXPECT_EQ(rideWithForesight(ride).size(), 1U);
    EXPECT_EQ(ride.outcome().end, Outcome::End::Finished);
}

TEST_F(PilotTest, TheChecksFindWhatWouldSpoilALevel) {
    // Three mistakes are planted: a barrel high above the ground that falls at once, a saw without
    // a sign, and a pit just 60 behind the checkpoint.
    start("flat 1500; prop BarrelE -2000,400; saw 0,200 50; flat 300\n"
          "checkpoint\n"
          "flat 60\n"
          "pit water\n" // no run-up for a bike that is revived here
          "    gap 330 -120\n"
          "flat 900\n");
    const std::vector<std::string> complaints = checkLevel(game, track);
    EXPECT_THAT(complaints, Contains(HasSubstr("moves before the rider comes")));
    EXPECT_THAT(complaints, Contains(HasSubstr("of warning and no sign")));
    EXPECT_THAT(complaints, Contains(HasSubstr("after a revive at checkpoint 1")));
    // The exact count shows that the rest of the level draws no complaint.
    EXPECT_EQ(complaints.size(), 3U);
}

} // namespace
} // namespace vrombo::ride
