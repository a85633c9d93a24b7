/*
 * Pins the arithmetic by which GraphicUtil places pictures, labels and touch areas. The cases
 * share an 80 by 40 texture, so scales and middles follow from those two numbers. The device is
 * declared before the texture, and so is built first and destroyed last.
 */
#include "game/assets/GraphicUtil.h"

#include "base/Math.h"
#include "support/RaceFixture.h"

#include <gtest/gtest.h>

namespace vrombo {
namespace {

class GraphicUtilTest : public testing::Test {
protected:
    HeadlessDevice device;
    TexturePtr texture = Texture::fromBitmap(Bitmap(80, 40));
};

// Without scaleX, or with 0, both factors stay 1 and scaleY 3 is dropped too.
TEST_F(GraphicUtilTest, ARecordScalesItsPictureOnlyWhenItSetsScaleX) {
    const std::pair<const char*, Vec2> cases[] = {
        {R"("scaleY": 3)", {1, 1}}, {R"("scaleX": 0, "scaleY": 3)", {1, 1}}, {R"("scaleX": -2, "scaleY": 3)", {-2, 3}}};
    for (const auto& [scales, expected] : cases) {
        const Params params = record("", fmt::format(R"("x": 1, "y": 2, "rotation": 90, {})", scales)).params;
        const auto image = GraphicUtil::createImageWithObj(texture, params);
        EXPECT_EQ((Vec2{image->scaleX, image->scaleY}), expected) << scales;
        EXPECT_DOUBLE_EQ(image->rotation, PI / 2);
    }
}

TEST_F(GraphicUtilTest, ALayoutSizesAPictureBeforeItTurnsIt) {
    const auto image = GraphicUtil::createImageWithLayout(texture, nullptr, {40, 20}, {500, 300, PI / 2, 160, 20});
    EXPECT_NEAR(distance(image->bounds().center(), {500, 300}), 0, 1e-9);
    EXPECT_NEAR(image->width(), 20, 1e-9);
    EXPECT_NEAR(image->height(), 160, 1e-9);
}

TEST_F(GraphicUtilTest, ACaptionKeepsItsSizeInTheMiddleOfAScaledButton) {
    // The 80 by 40 picture is stretched to 160 by 160, so the label's offset 2 grows by 160 / 40 =
    // 4 to 8, while its 300 by 30 box is not scaled.
    const auto button = GraphicUtil::createButtonWithLayout(texture, nullptr, nullptr, {}, {500, 300, 0, 160, 160});
    const auto label = GraphicUtil::createLabel(button.get(), 300, 30, 2, "OK");
    EXPECT_EQ(label->globalBounds(), (Rect{350, 300 + 2 * 4 - 15, 300, 30}));
}

TEST_F(GraphicUtilTest, ATouchAreaCoversItsTarget) {
    const auto target = std::make_shared<Sprite>();
    target->add<Quad>(80.6, 40);
    // The width 80.6 loses its fraction, and the area lies around the origin.
    EXPECT_EQ(GraphicUtil::addQuad(*target, true)->bounds(), (Rect{-40, -20, 80, 40}));

    const auto button = std::make_shared<Button>(texture);
    EXPECT_EQ(GraphicUtil::addQuad(*button, false, 0, 0, 100, 100)->bounds(), (Rect{-10, -30, 100, 100}));
}

} // namespace
} // namespace vrombo
