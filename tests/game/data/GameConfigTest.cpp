/*
 * Checks the screen rules as a table, after apply has put them into GameConfig's static fields.
 * The short side counts as 480 units whichever way the screen is turned, and a height of zero
 * throws.
 */
#include "game/data/GameConfig.h"

#include "base/Error.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

TEST(GameConfigTest, TheScreenDecidesStageWidthAndArt) {
    // For 1920 by 1080 the width is 1920 * 480 / 1080 = 853, and guiDx is half of what that
    // exceeds 720: 133 / 2 = 66.5.
    const struct {
        int width, height, gameW;
        double guiDx;
        const char* art;
    } screens[] = {
        {1920, 1080, 853, 66.5, "hd"}, {1280, 800, 768, 24, "hd"}, {1024, 768, 640, -40, "hd"},
        {960, 640, 720, 0, "sd"},      {800, 480, 800, 40, "sd"},  {480, 800, 800, 40, "sd"},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.width, screen.height));
        GameConfig::apply(screenRulesFor(screen.width, screen.height));
        EXPECT_EQ(GameConfig::GAME_W, screen.gameW);
        EXPECT_EQ(GameConfig::GUI_DX, screen.guiDx);
        EXPECT_EQ(GameConfig::artType, screen.art);
        EXPECT_EQ(GameConfig::scaleFactor, GameConfig::artType == "hd" ? 2 : 1);
        EXPECT_DOUBLE_EQ(GameConfig::scaleAspect * 480, std::min(screen.width, screen.height));
    }
    EXPECT_THROW(screenRulesFor(800, 0), Error);
}

} // namespace
} // namespace vrombo
