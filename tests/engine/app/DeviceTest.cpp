/*
 * Drives a headless device with simulated keys, touches and frames to fix who gets input first and
 * what happens on exit, deactivation and a stopped display. Listeners count calls or log words,
 * and the tests compare these after stepping the device by hand. The frame pacer is run against a
 * simulated clock, without real waiting, and the command line is parsed from literal arguments.
 */
#include "base/Error.h"
#include "base/Log.h"
#include "engine/app/CommandLine.h"
#include "engine/app/FramePacer.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/bridges/SampleAds.h"
#include "engine/display/Button.h"
#include "engine/display/Quad.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Device, BackKeyEndsTheApplicationUnlessPrevented) {
    HeadlessDevice device;
    Scope always;
    Scope screen;
    int exits = 0;
    int reachedStage = 0;
    device.exiting.add(always, [&] { ++exits; });
    device.stage().keyDown.add(always, [&] { ++reachedStage; });
    // The device hears a key before the stage does. preventDefault() holds back the exit and
    // stopPropagation() keeps the key from the stage, which is why both checks below expect
    // nothing.
    device.keyDown.add(screen, [](KeyEvent& key) {
        key.preventDefault();
        key.stopPropagation();
    });

    device.tapKey(keys::BACK);
    EXPECT_FALSE(device.exitRequested());
    EXPECT_EQ(reachedStage, 0);

    screen.cancel();
    device.tapKey(keys::BACK);
    // Further frames after the exit was requested must not announce it again.
    device.step(3);
    EXPECT_EQ(reachedStage, 1);
    EXPECT_EQ(exits, 1);
}

TEST(Device, DeactivationEndsHeldInputFirstAndPressesNothing) {
    HeadlessDevice device;
    Scope scope;
    std::vector<std::string> events;
    const auto button = device.stage().add<Button>(Texture::fromBitmap(Bitmap(50, 50)));
    button->pressed.add(scope, [&] { events.emplace_back("pressed"); });
    button->touched.add(scope, [&](const Touch& touch) {
        // ended() also holds for a cancelled touch, so the flag is needed to tell the two apart.
        if (touch.ended())
            events.emplace_back(touch.cancelled ? "cancelled" : "lifted");
    });
    device.stage().keyUp.add(scope, [&] { events.emplace_back("key up"); });
    device.deactivated.add(scope, [&] { events.emplace_back("deactivated"); });

    device.touchBegin({10, 10});
    device.pressKey('W');
    // Held touches and keys are ended before the deactivated signal goes out. The real lift and
    // release that follow must then add no second event and no press.
    device.deactivate();
    device.touchEnd({10, 10});
    device.releaseKey('W');

    EXPECT_THAT(events, ElementsAre("cancelled", "key up", "deactivated"));
    EXPECT_FALSE(button->isDown());
}

TEST(Device, AStoppedDisplayGetsNoTimeAndNoInput) {
    HeadlessDevice device;
    Scope scope;
    int calls = 0;
    const auto count = [&] { ++calls; };
    device.enterFrame.add(scope, count);
    device.stage().touched.add(scope, count);
    device.stage().keyDown.add(scope, count);
    device.clock().delayCall(scope, 0, count);

    device.stopDisplay();
    device.tap({5, 5});
    device.tapKey('P');
    // The clock runs on while the display is stopped: 58 steps plus the two frames taken by the
    // tap and the key tap make 60 frames, or 1000 ms.
    device.step(58);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(device.milliseconds(), 1000);

    device.startDisplay();
    device.step();
    // The two calls are the frame event and the overdue delayed call. The earlier tap and key are
    // dropped, not delivered late.
    EXPECT_EQ(calls, 2);
}

TEST(Device, TheOverlayTakesTouchesFirstInScreenPixels) {
    HeadlessDevice device({.size = {1600, 960}});
    device.stage().setSize({800, 480});
    Scope scope;
    std::vector<std::string> hits;
    device.stage().add<Quad>(800, 480)->onTouchBegan(scope, [&] { hits.emplace_back("stage"); });
    device.overlay().add<Quad>(200, 200)->onTouchBegan(scope, [&] { hits.emplace_back("overlay"); });

    // Taps are given in stage units, and a unit is two pixels here. So 99 is pixel 198, inside the
    // 200 pixel overlay, and 101 is pixel 202, just past it.
    device.tap({99, 99});
    device.tap({101, 99});
    EXPECT_THAT(hits, ElementsAre("overlay", "stage"));
}

TEST(Device, ASampleFullScreenAdTakesTheKeysUntilItIsClosed) {
    HeadlessDevice device;
    Scope scope;
    int heard = 0;
    bool closed = false;
    device.stage().keyDown.add(scope, [&](const KeyEvent&) { ++heard; });
    showSampleInterstitial({scope, [&] { closed = true; }});

    device.tapKey(keys::SPACE);
    EXPECT_EQ(heard, 0);
    // The tap in the middle of the screen closes the ad; the key tapped before it was swallowed,
    // not kept for later.
    device.tap({400, 240});
    EXPECT_TRUE(closed);
    device.tapKey(keys::SPACE);
    EXPECT_EQ(heard, 1);
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    HeadlessDevice device;
    const ErrorCapture errors;
    // The last entry shows that a web prefix is not enough, since a line break inside also gets an
    // address refused. Each of the four refusals logs one line.
    for (const char* url :
         {"https://example.org/a", "market://details?id=x", "file:///etc/passwd", "--help", "", "http://a\nb"})
        device.openUrl(url);
    EXPECT_THAT(device.openedUrls(), ElementsAre("https://example.org/a", "market://details?id=x"));
    EXPECT_EQ(errors.lines.size(), 4U);
}

TEST(FramePacer, HoldsSixtyFramesASecondWhateverDrawingCosts) {
    struct Case {
        const char* name;
        double drawTime;
        double refreshRate; ///< 0 without vertical sync
        int leastDrawn;
    };
    for (const Case& each : {Case{"fast", 0.001, 0, 599}, Case{"144 Hz", 0.001, 144, 599},
                             Case{"59.94 Hz", 0.004, 59.94, 597}, Case{"slow machine", 0.03, 0, 300}}) {
        FramePacer pacer(1.0 / 60, 0);
        int frames = 0;
        int drawn = 0;
        // Simulates ten seconds: ask for a frame, wait until it is due, then draw if there is
        // time. The counter sits in the loop header so that frames skipped by continue are counted
        // too.
        for (double now = 0; now < 10; ++frames) {
            EXPECT_DOUBLE_EQ(pacer.nextFrame(now), 1.0 / 60) << each.name;
            now = std::max(now, pacer.due());
            if (!pacer.shouldDraw(now))
                continue;
            ++drawn;
            now += each.drawTime;
            // Vertical sync holds the end of drawing back to the next refresh: at 144 Hz a draw
            // finished at 0.0177 s ends at 3/144, about 0.0208 s.
            if (each.refreshRate > 0)
                now = std::ceil(now * each.refreshRate) / each.refreshRate;
        }
        // The number of frames must not depend on drawing. At 0.03 s a draw, ten seconds have room
        // for about 333 pictures, yet some 600 frames still run.
        EXPECT_NEAR(frames, 600, 3) << each.name;
        EXPECT_GE(drawn, each.leastDrawn) << each.name;
    }
}

TEST(FramePacer, WritesOffALongStall) {
    FramePacer pacer(1.0 / 60, 0);
    // Five seconds late would be a backlog of 300 frames. The pacer hands out at most a quarter of
    // a second, still allows a picture, and sets the next frame after the present time.
    EXPECT_LE(pacer.nextFrame(5), 0.25);
    EXPECT_TRUE(pacer.shouldDraw(5));
    pacer.nextFrame(5);
    EXPECT_GT(pacer.due(), 5);
}

TEST(CommandLine, ReadsEveryOption) {
    const CommandLine line = CommandLine::parse({"--size", "800x480", "--fullscreen", "--app-dir", ".", "--save-dir",
                                                 "saves", "--services", "local", "--verbose"});
    EXPECT_EQ(line.device.size, (PixelSize{800, 480}));
    EXPECT_TRUE(line.device.fullscreen);
    EXPECT_EQ(line.device.appDir, ".");
    EXPECT_EQ(line.device.saveDir, "saves");
    EXPECT_EQ(line.device.services, ServiceMode::Local);
    EXPECT_TRUE(line.verbose);
    // The answer stays empty unless an option such as --help or --version asks for text.
    EXPECT_EQ(line.answer, "");

    // Replaces the variable for the rest of the test process, so later tests see it as well.
    setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(CommandLine::parse({}).device.saveDir, "data/vrombo");
    EXPECT_THAT(CommandLine::parse({"--help"}).answer, HasSubstr("--save-dir"));
    EXPECT_THAT(CommandLine::parse({"--version"}).answer, HasSubstr(Device::applicationVersion()));
}

TEST(CommandLine, NamesABadOptionInOneLine) {
    // Values are joined with = here, while the test above passes them as separate arguments. For
    // --turbo find() gives npos, so substr() keeps the whole word as the name to look for.
    for (const std::string bad : {"--size=800", "--size=0x480", "--size=800x480x2", "--size=1e9x480", "--services=real",
                                  "--app-dir=nowhere", "--turbo"})
        EXPECT_THAT([&] { CommandLine::parse({bad}); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr(bad.substr(0, bad.find('='))), Not(HasSubstr("\n")))))
            << bad;
}

} // namespace
} // namespace vrombo
