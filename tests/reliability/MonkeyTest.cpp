/*
 * Plays the game with random input and fails at the first broken rule. unleashMonkey() spends a
 * budget of frames on installations, each with up to five launches, and launch() runs each of
 * these in a child process, where Launch steps the game and checks it. The child hands the number
 * of frames played back through a scratch file, and a failure ends both loops. Seeds for the
 * launches are drawn from the trial's own seed, so the same settings give the same series.
 */
#include "reliability/Monkey.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/net/Http.h"
#include "framework/utils/SaveLocalUtil.h"
#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/Product.h"
#include "game/data/RacesData.h"
#include "game/gui/shop/BikePrices.h"
#include "game/states/Routes.h"
#include "reliability/Progress.h"
#include "reliability/Trial.h"
#include "support/LoopbackServer.h"
#include "support/ShippedLevels.h"
#include "support/TestApp.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace vrombo {
namespace {

constexpr PixelSize SCREENS[] = {{960, 640}, {1280, 720}, {1024, 768}, {1200, 540}};
constexpr int FRAMES_PER_CHECK = 30;
constexpr int FRAMES_PER_ESCAPE = 1500;
constexpr int FRAMES_PER_DRAWING = 10'000; // on average
constexpr int FRAMES_PER_LAUNCH = 25'000;  // at most
constexpr int LAUNCHES_PER_SAVE = 5;

/// One launch of the game in the hands of a monkey. It throws at the first promise that the game breaks.
class Launch {
public:
    Launch(const DeviceOptions& options, Random& random)
        : progress_(Progress::onDisk(options.saveDir)), game_(options), random_(random), monkey_(game_, random) {
        // The picture is served first because its address goes into the ad list below.
        const std::string picture = server_.serve("/ad.jpg", {readTextFile(bakedAppDir() / "data/banner/cyber.jpg")});
        server_.serve("/18",
                      {fmt::format(R"(<ads><ad slotid="InterstitialAd1" adurl="a" imgurl="{}"/></ads>)", picture)});
        Product::instance().houseAdUrl = server_.url("/");
    }

    /// Returns the frames played, which are fewer when the monkey has quit the game.
    int play(int frames) {
        game_.advance(random_.uniform(2.5, 4));
        while (frame_ < frames && !game_.exitRequested()) {
            monkey_.meddle();
            step();
            // The escape interval, 1500, is a multiple of 30, so progress has just been checked
            // when an escape begins. Frames stepped during an escape are not counted in frame_, so
            // a launch can run longer than play() reports.
            if (++frame_ % FRAMES_PER_CHECK == 0) {
                checkProgress();
                game_.sketch();
            }
            // The monkey may have quit the game in this very frame, and then no screen is left to
            // escape from.
            if (frame_ % FRAMES_PER_ESCAPE == 0 && !game_.exitRequested())
                checkThatTheScreenCanBeLeft();
            // In brief runs the short circuit skips the random draw too, so one seed leads to
            // different play at the two lengths.
            if (atFullLength() && random_.below(FRAMES_PER_DRAWING) == 0)
                game_.draw();
        }
        // Covers the frames since the last regular check, up to 29, and brings progress() up to
        // date for the comparison with the disk.
        checkProgress();
        return frame_;
    }

    const Progress& progress() const { return progress_; }
    /// How often each screen was entered.
    const std::map<std::string, int>& visits() const { return visits_; }

private:
    // The texts passed as `breach` are often temporaries. The view may refer to them because it is
    // used before the call returns.
    void require(bool promise, std::string_view breach) {
        if (!promise)
            throw Error("frame {} in \"{}\": {}; on show: {}", frame_, game_.state(), breach, game_.texts());
    }

    // Compares states after the frame, so a screen that is left and entered again within one frame
    // is not counted.
    void step() {
        game_.step();
        pollUntil([this] { game_.http().poll(); }, [this] { return !game_.http().busy(); }); // or no run would repeat
        if (game_.state() == state_)
            return;
        state_ = game_.state();
        ++visits_[state_];
        if (state_ == StateName::RACE)
            checkThatTheLevelIsOpen();
    }

    void checkThatTheLevelIsOpen() {
        const Inventory& inventory = Inventory::instance();
        const int zoneId = GameData::zoneID;
        const int raceId = RacesData::map()->id;
        // Level numbers start at 1, so this holds for level 1, level WORLD_LEN + 1 and so on. Such
        // a level depends on its world being open, not on a result in the level before it.
        const bool firstOfItsWorld = (raceId - 1) % RacesData::WORLD_LEN == 0;
        require(raceId == GameData::raceId, "the result would go to another level than the one ridden");
        require(firstOfItsWorld || inventory.getRaceResult(zoneId, raceId - 1), "a locked level was opened");
        require(inventory.worlds().contains(RacesData::worldOf(raceId)), "a level of a closed world was opened");
    }

    void checkProgress() {
        require(errors_.lines.empty(), fmt::format("errors were logged: {}", errors_.lines));
        // Until boot is over progress_ keeps what the disk held, so the first comparison after it
        // shows whether loading lost anything. Logged errors count even before that.
        if (state_.empty() || state_ == StateName::BOOT)
            return;
        const Progress now = Progress::inMemory();
        // Makes the new figures the baseline and compares them with the old one in a single step,
        // so each check covers just the time since the previous one.
        const std::vector<std::string> lost = now.lostSince(std::exchange(progress_, now));
        require(lost.empty(), fmt::format("progress was lost: {}", lost));

        const Inventory& inventory = Inventory::instance();
        // Takes the highest open world and compares its cost with all stars earned. There must be
        // at least one open world for rbegin() to be valid.
        require(inventory.getTotalStars() >= RacesData::WORLD_COST.at(*inventory.worlds().rbegin()),
                "a world was opened without its stars");
        require(canAfford(inventory.skin()), "a bike was taken without its price");
    }

    /// By touches alone: a phone has no keys.
    void checkThatTheScreenCanBeLeft() {
        constexpr int MAX_TAPS = 2000;
        constexpr int FRAMES_PER_TAP = 10;
        // Fingers left down by the monkey would otherwise mix with the taps below.
        monkey_.calmDown();
        const std::map<std::string, int> before = visits_;
        // step() raises a count in visits_ whenever the state changes, so a difference from the
        // copy means that the screen was left. The limit allows 2000 taps of 10 frames, or 20,000
        // frames.
        for (int taps = 0; visits_ == before; ++taps) {
            require(taps < MAX_TAPS, "the screen cannot be left");
            const Vec2 place = monkey_.aim();
            game_.touchBegin(place);
            game_.touchEnd(place);
            for (int i = 0; i < FRAMES_PER_TAP; ++i)
                step();
        }
    }

    // The order of these members matters. errors_ listens before the game is constructed,
    // progress_ reads the save before the game can change it, and monkey_ needs a finished game_.
    // Destruction runs backwards, so the server outlives the game.
    const ErrorCapture errors_;
    LoopbackServer server_;
    Progress progress_;
    PlayedGame game_;
    Random& random_;
    Monkey monkey_;
    int frame_ = 0;
    std::string state_;
    std::map<std::string, int> visits_;
};

/// A level or so short of a gate, or of the end, and of the cyber bike.
void saveAdvancedProgress(const TestApp& app, Random& random) {
    const int worlds = 1 + random.below(std::ssize(RacesData::WORLD_COST));
    // A child process keeps the game's statics out of this one. A failed assertion returns from
    // this function alone; the caller's loop then stops at HasFailure().
    ASSERT_TRUE(succeedsInOwnProcess([&] {
        PlayedGame game(app.options());
        game.finishLevels(GameData::CAMPAIGN, worlds * RacesData::WORLD_LEN - 1, 3);
        game.finishLevels(GameData::CYBER, RacesData::MAP_CYBER_COUNT - 1, 3);
        for (int world = 1; world < worlds; ++world)
            Inventory::instance().unlockWorld(world);
        return true;
    }));
}

/// A monkey finishes few of the shipped levels, so for each launch half of them give way to sprints.
void dealLevels(const TestApp& app, Random& random) {
    for (const ShippedLevel& level : shippedLevels()) {
        // Restoring matters as well as writing, because an earlier launch on the same installation
        // may have left a sprint in this file.
        if (random.below(2) == 0)
            app.restore(level.file);
        else
            app.writeLevel(level.zoneId, level.raceId, "2,3,9");
    }
}

/// A launch in a process of its own. Returns the frames played.
int launch(const TestApp& app, int frames, std::uint64_t seed) {
    const TempDir scratch;
    const bool survived = succeedsInOwnProcess([&] {
        Random random(seed);
        DeviceOptions options = app.options(random.below(4) > 0 ? ServiceMode::Local : ServiceMode::None);
        options.size = SCREENS[random.below(std::ssize(SCREENS))];
        options.seed = seed;

        // Held in an optional so that the game can be destroyed before its save is read back. The
        // progress is copied out first, since it goes with the launch.
        std::optional<Launch> run(std::in_place, options, random);
        const int played = run->play(frames);
        fmt::print("{} frames, screens entered: {}\n", played, run->visits());
        writeTextFile(scratch / "frames", std::to_string(played));
        const Progress earned = run->progress();
        run.reset();
        EXPECT_THAT(Progress::onDisk(options.saveDir).lostSince(earned), testing::IsEmpty());
        // Expectations that fail here are recorded in the child alone, so the return value has to
        // carry them to the parent.
        return !testing::Test::HasFailure();
    });
    EXPECT_TRUE(survived);
    // A failed launch costs no frames, but the expectation above has failed by then and ends the
    // caller's loops.
    return survived ? std::stoi(readTextFile(scratch / "frames")) : 0;
}

void unleashMonkey(bool advancedSave) {
    // Gives the two tests different numbers for any one seed: seed 1 becomes 2 and 3, seed 2
    // becomes 4 and 5.
    Random random(2 * trialSeed() + (advancedSave ? 1 : 0));
    for (int frames = trialLength(3000, 500'000); frames > 0 && !testing::Test::HasFailure();) {
        const TestApp app;
        if (advancedSave)
            saveAdvancedProgress(app, random);
        for (int launches = 0; launches < LAUNCHES_PER_SAVE && frames > 0 && !testing::Test::HasFailure(); ++launches) {
            dealLevels(app, random);
            // With at most 25,000 frames to a launch, the full 500,000 take at least 20 launches,
            // and more when the monkey quits early.
            frames -= launch(app, std::min(frames, FRAMES_PER_LAUNCH), random.next());
        }
    }
}

TEST(MonkeyPlay, FromAFreshInstallation) {
    unleashMonkey(false);
}

TEST(MonkeyPlay, FromAnAdvancedSave) {
    unleashMonkey(true);
}

} // namespace
} // namespace vrombo
