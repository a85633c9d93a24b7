/*
 * Follows states through creation, start, stop, release and destruction by having each write its
 * steps to a shared list. The factories registered in the fixture make a new `State` when the
 * manager needs one, so "made" in the list tells a fresh state from a reused one. `takeEvents`
 * empties the list, which lets a test look at one transition at a time.
 */
#include "framework/gamecore/StateManager.h"

#include "base/Error.h"
#include "engine/app/HeadlessDevice.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::ElementsAre;

class StateManagerTest : public testing::Test {
protected:
    struct State : IState {
        State(StateManagerTest& owner, std::string label) : test(owner), name(std::move(label)) { note("made"); }
        ~State() override { note("freed"); }

        void start() override {
            note("start");
            if (name == "Loading") {
                // Switches away while the manager is still inside this state's `start`. The next
                // line uses the object again, so it must not have been destroyed by then.
                test.states.start("Race", true);
                note("returns");
            }
        }
        void stop() override { note("stop"); }
        void release() override { note("release"); }
        void note(const std::string& event) { test.events.push_back(name + " " + event); }

        StateManagerTest& test;
        std::string name;
    };

    StateManagerTest() {
        for (const char* name : {"Menu", "Loading", "Race"})
            states.add(name, [this, name] { return std::make_shared<State>(*this, name); });
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    // Declared first, so destroyed last: states that die with the manager or the device still
    // write "freed" into it.
    std::vector<std::string> events;
    HeadlessDevice device;
    StateManager states;
};

TEST_F(StateManagerTest, AStateIsReusedUnlessItWasReleased) {
    states.start("Menu");
    states.start("Race");
    takeEvents();

    states.start("Menu", true);
    // Menu was only stopped, so it starts again without being made. Race was left with `true` and
    // released, so the next start has to make a new one.
    EXPECT_THAT(takeEvents(), ElementsAre("Race stop", "Race release", "Menu start"));
    states.start("Race");
    EXPECT_THAT(takeEvents(), ElementsAre("Menu stop", "Race made", "Race start"));
}

TEST_F(StateManagerTest, AStateThatLeavesFromItsOwnStartLivesUntilTheFrameEnds) {
    states.start("Loading");
    EXPECT_THAT(takeEvents(), ElementsAre("Loading made", "Loading start", "Loading stop", "Loading release",
                                          "Race made", "Race start", "Loading returns"));
    // The nested switch finished first; the outer `start` must not put its own name back
    // afterwards.
    EXPECT_EQ(states.currentState(), "Race");

    // The released state is held until the end of the frame, and this step lets it go.
    device.step();
    EXPECT_THAT(takeEvents(), ElementsAre("Loading freed"));
}

TEST_F(StateManagerTest, AnUnknownNameIsReportedBeforeTheCurrentStateStops) {
    states.start("Menu");
    takeEvents();

    EXPECT_THAT([&] { states.start("Shop", true); }, testing::ThrowsMessage<Error>(testing::HasSubstr("\"Shop\"")));
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_EQ(states.currentState(), "Menu");
}

} // namespace
} // namespace vrombo
