#include "base/Files.h"
#include "engine/storage/StoreFile.h"
#include "game/data/GameData.h"
#include "game/data/LevelFiles.h"
#include "support/TestApp.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace vrombo {
namespace {

/// The real program, started from a shell.
class Program : public testing::Test {
protected:
    /// The system libraries behind a window leak, which is no fault of the game. `timeLimit` in seconds ends a game
    /// that hangs.
    std::string commandLine(int timeLimit = 120) const {
        const DeviceOptions options = app.options();
        return fmt::format("ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy timeout {} '{}' --size 960x640 "
                           "--services local --app-dir '{}' "
                           "--save-dir '{}'",
                           timeLimit, (binaryDir() / "vrombo").string(), options.appDir.string(),
                           options.saveDir.string());
    }

    /// The exit status.
    int shell(const std::string& command) const {
        const int status = std::system(fmt::format("{} > '{}' 2>&1", command, (scratch / "output").string()).c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output() const { return readTextFile(scratch / "output"); }

    TestApp app;
    TempDir scratch;
};

TEST_F(Program, EndsWithALineThatSaysWhyAndAFailureWhenItCannotStart) {
    const auto failsSaying = [this](const std::string& environment, const std::string& reason) {
        constexpr int TIME_LIMIT = 30; // s: a game that wrongly starts would play on unseen
        EXPECT_EQ(shell(environment + " " + commandLine(TIME_LIMIT)), 1) << environment;
        EXPECT_THAT(output(), testing::MatchesRegex("vrombo: [^\n]*" + reason + "[^\n]*\n")) << environment;
    };
    failsSaying("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "no display");
    failsSaying("env DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=", "no display"); // as some service managers leave them
    failsSaying("SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0", "OpenGL ES 3"); // Mesa's way to offer less
    app.write("data/car.xml", "<data");
    failsSaying("SDL_VIDEODRIVER=offscreen", "data/car.xml");
}

/// The ride takes about a minute; a machine that draws slowly stretches it, since the race runs by frames.
constexpr int WINDOW_TIME_LIMIT = 300; // s

TEST_F(Program, IsPlayedInAWindowByMouseAndKeys) {
    if (shell("which xvfb-run xdotool") != 0)
        GTEST_SKIP() << "needs Xvfb and xdotool";
    app.restore(levelPath(GameData::CAMPAIGN, 1)); // the sprint has no slope to go over the bars on

    const std::filesystem::path player = sourceDir() / "tests/game/boot/play-in-window.sh";
    const std::filesystem::path events = app.options().saveDir / "analytics.jsonl";
    EXPECT_EQ(shell(fmt::format("xvfb-run -a -s '-screen 0 960x640x24' sh '{}' '{}' env {} --verbose", player.string(),
                                events.string(), commandLine(WINDOW_TIME_LIMIT))),
              0)
        << output();
    // The script moves on from each step only once it shows, so these mark that all were taken; the restart is the
    // second attempt.
    EXPECT_THAT(app.analytics(),
                testing::IsSupersetOf({"Level Play/Attempted/Level 1", "Level Play/Attempted/Level 1",
                                       "Level Play/Completed/Level 1", "Level Play/Completed/Level 2"}));
    const Value saved = StoreFile(app.options().saveDir / "racedemo.sav").read();
    EXPECT_EQ(saved["data"]["r_1_r"], Value(3));
}

} // namespace
} // namespace vrombo
