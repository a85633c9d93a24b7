/*
 * Boots the game without a window, once to check timing and stage size and then against damaged or
 * absent files. A null content in the case table means that the file is removed instead of
 * overwritten. Each fault must end the boot with an Error that holds the file's name.
 */
#include "base/Error.h"
#include "game/data/GameConfig.h"
#include "support/PlayedGame.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

TEST(Boot, HoldsTheSplashForThreeSecondsAndThenFitsTheStageToTheScreen) {
    PlayedGame game({.size = {1920, 1080}});
    game.advance(2.9);
    EXPECT_EQ(game.state(), "");
    EXPECT_NEAR(game.overlay().width(), 1920, 0.01);
    EXPECT_NEAR(game.overlay().height(), 1080, 0.01);

    game.bootToMenu();
    EXPECT_LT(game.milliseconds(), 4500);
    EXPECT_EQ(game.overlay().numChildren(), 0u);
    // The short side sets the scale, 1080 / 480 = 2.25, and 1920 / 2.25 = 853.3 becomes 853.
    EXPECT_EQ(game.stage().size(), (Vec2{853, 480}));
    EXPECT_EQ(GameConfig::artType, "hd");
    EXPECT_TRUE(game.keptAwake());
    EXPECT_TRUE(game.sees(Device::applicationVersion()));
}

TEST(Boot, StopsWithAnErrorThatNamesAFileItCannotDoWithout) {
    const std::pair<const char*, const char*> cases[] = {
        {"data/car.xml", "<data><stunts flip='often'/></data>"},
        {"data/sounds.xml", "<data><pitch"},
        {"data/sounds.xml", "<data/>"},
        {"data/sounds.xml", nullptr},
        {"sd/gui/gui.png", nullptr},
        {"sd/gui/gui.data", "no layout"},
    };
    for (const auto& [file, content] : cases) {
        const TestApp app;
        content ? app.write(file, content) : app.remove(file);
        // A process for each case keeps static state of one failed boot from reaching the next.
        // Failures noted in there do not reach this process, so the lambda returns them as its
        // result.
        EXPECT_TRUE(succeedsInOwnProcess([&app, name = std::filesystem::path(file).filename()] {
            HeadlessGame game(app.options());
            EXPECT_THAT([&] { game.bootToMenu(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(name)));
            return !testing::Test::HasFailure();
        })) << file;
    }
}

} // namespace
} // namespace vrombo
