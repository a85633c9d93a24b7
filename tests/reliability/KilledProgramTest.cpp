#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/storage/StoreFile.h"
#include "game/data/GameData.h"
#include "game/data/RacesData.h"
#include "reliability/Process.h"
#include "reliability/Progress.h"
#include "reliability/Trial.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

#include <sys/inotify.h>

#include <csignal>
#include <future>
#include <thread>

namespace vrombo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr std::string_view ATTEMPTED = "Level Play/Attempted/Level ";
constexpr std::string_view COMPLETED = "Level Play/Completed/Level ";

/// The real program in a tiny window on an X display of its own, with levels that are over as soon as they begin.
struct Machine {
    Machine() {
        constexpr std::string_view FINISH_AT_THE_START =
            R"({"className": "FinishZone", "params": {"x": 600, "y": -200, "width": 400, "height": 400}})";
        for (int raceId = 1; raceId <= RacesData::WORLD_LEN; ++raceId)
            app.writeLevel(GameData::CAMPAIGN, raceId, "30,40,50", FINISH_AT_THE_START);
        installAfresh();
        await([this] { return exists(scratch / "display") && readTextFile(scratch / "display").ends_with('\n'); });
        display = "DISPLAY=:" + std::string(trim(readTextFile(scratch / "display")));
    }

    void installAfresh() {
        fs::remove_all(saveDir);
        fs::create_directories(saveDir);
        fs::create_symlink(scratch / "events", saveDir / "analytics.jsonl"); // so that only saving springs a trap
        StoreFile(saveDir / "shopdemo.sav").write(parseJson(R"({"data": {"cyber": true}})")); // no promotion
    }

    /// The system libraries behind a window leak, which is no fault of the game.
    void launch() {
        writeTextFile(scratch / "events", "");
        game.emplace(std::vector<std::string>{"env", display, "ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy",
                                              binaryDir() / "vrombo", "--size", "180x120", "--services", "local",
                                              "--app-dir", app.options().appDir, "--save-dir", saveDir},
                     scratch / "log");
    }

    std::string log() const { return exists(scratch / "log") ? readTextFile(scratch / "log") : ""; }

    void await(const std::function<bool()>& done) const {
        for (const auto deadline = std::chrono::steady_clock::now() + 90s; !done(); std::this_thread::sleep_for(50ms))
            if (std::chrono::steady_clock::now() > deadline)
                throw Error("nothing came of the wait; the game says: {}", log());
    }

    /// Presses Play, the map's race button and the key for the next level, over and over, while the game runs.
    void playUntil(const std::function<bool()>& done) {
        await([&] {
            const bool racing = !levels(ATTEMPTED).empty();
            const std::string script = racing ? "key space" : "mousemove 150 54 click 1 mousemove 168 110 click 1";
            Process({"env", display, "sh", "-c", "xdotool " + script}, scratch / "xdotool").wait();
            return !game->running() || done();
        });
    }

    /// Of this launch's events of one kind.
    std::vector<int> levels(std::string_view event) const {
        std::vector<int> found;
        for (const std::string& line : app.analytics())
            if (line.starts_with(event))
                found.push_back(std::stoi(line.substr(event.size())));
        return found;
    }

    /// A result has been flushed by the time that the next level is attempted.
    void expectResultsOfThisLaunch(const Progress& saved) const {
        const std::vector<int> completed = levels(COMPLETED);
        for (std::size_t i = 0; i + 1 < levels(ATTEMPTED).size(); ++i)
            EXPECT_TRUE(saved.hasResult(completed.at(i))) << "level " << completed[i];
    }

    TestApp app;
    const fs::path saveDir = app.options().saveDir;
    TempDir scratch;
    Process server{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 180x120x24 2>/dev/null"},
                   scratch / "display"};
    std::string display;
    std::optional<Process> game;
};

/// The steps of a save after which the kernel can kill the game: the new copy is made, begun, half moved in, closed.
constexpr unsigned SAVE_STEPS[] = {IN_CREATE, IN_MODIFY, IN_MOVED_TO, IN_CLOSE_WRITE};

/// Four kills of five come at a step of a save, and the fifth by the clock.
void playUntilKilled(Machine& machine, Random& random) {
    const auto attempts = static_cast<std::size_t>(atFullLength() ? random.below(4) : 2);
    machine.launch();
    machine.playUntil([&] { return machine.levels(ATTEMPTED).size() >= attempts; });
    if (const int step = random.below(5); step < std::ssize(SAVE_STEPS)) {
        const KillTrap trap(*machine.game, machine.saveDir, SAVE_STEPS[step]);
        machine.playUntil([] { return false; });
    }
    std::this_thread::sleep_for(random.below(300) * 1ms);
    EXPECT_EQ(machine.game->end(SIGKILL), -SIGKILL) << machine.log();
}

/// Returns how many of the kills left a save half made.
int killAgainAndAgain(int kills, Random random) {
    Machine machine;
    int halfMade = 0;
    for (int kill = 0; kill < kills && !testing::Test::HasFailure(); ++kill) {
        if (Progress::onDisk(machine.saveDir).hasResult(RacesData::WORLD_LEN - 5))
            machine.installAfresh(); // before the gate stops the player
        const Progress before = Progress::onDisk(machine.saveDir);
        playUntilKilled(machine, random);

        const Progress after = Progress::onDisk(machine.saveDir);
        EXPECT_THAT(after.lostSince(before), IsEmpty());
        machine.expectResultsOfThisLaunch(after);
        for (const fs::directory_entry& file : fs::directory_iterator(machine.saveDir)) {
            EXPECT_NE(file.path().extension(), ".damaged-1");
            halfMade += file.path().filename() == "racedemo.sav.new" ? 1 : 0;
        }
    }
    return halfMade;
}

TEST(RealProgram, KeepsEveryFlushedResultWhenItIsKilled) {
    // A launch is mostly a wait for the splash, so several machines run side by side.
    const int kills = trialLength(2, 40);
    Random random(trialSeed());
    std::vector<std::future<int>> machines;
    for (int i = 0; i < trialLength(1, 5); ++i)
        machines.push_back(std::async(std::launch::async, killAgainAndAgain, kills, Random(random.next())));
    for (std::future<int>& machine : machines)
        fmt::print("{} of {} kills left a save half made\n", machine.get(), kills);
}

TEST(RealProgram, PlaysOnWhileItsSavesCannotBeWrittenAndCatchesUpWhenTheyCan) {
    Machine machine;
    const fs::path& saveDir = machine.saveDir;
    StoreFile(saveDir / "racedemo.sav").write(parseJson(R"({"data": {"r_1_r": 1, "r_1_t": 50, "l_e": true}})"));
    const Progress flushed = Progress::onDisk(saveDir);

    for (const bool writableAtTheEnd : {false, true}) {
        permissions(saveDir, fs::perms::owner_read | fs::perms::owner_exec);
        machine.launch();
        machine.playUntil([&] { return machine.levels(ATTEMPTED).size() >= 3; });
        EXPECT_THAT(machine.log(), testing::HasSubstr("progress not saved: " + (saveDir / "racedemo.sav").string()));
        EXPECT_EQ(Progress::onDisk(saveDir), flushed);
        if (writableAtTheEnd)
            permissions(saveDir, fs::perms::owner_all);
        EXPECT_EQ(machine.game->end(SIGTERM), 0) << machine.log();
    }
    machine.expectResultsOfThisLaunch(Progress::onDisk(saveDir));
    EXPECT_THAT(Progress::onDisk(saveDir).lostSince(flushed), IsEmpty());
}

} // namespace
} // namespace vrombo
