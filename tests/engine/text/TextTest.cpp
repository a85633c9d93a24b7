/*
 * Renders text and filters without a window and measures the result by its coloured pixels. The
 * fixture shows a stage of 300 by 200 on a device of 600 by 400, so one logical pixel is two
 * pixels in a screenshot. Text, glow and shadow each get their own colour channel, which lets
 * `inkOf` measure them separately in one picture.
 */
#include "base/Error.h"
#include "base/Files.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/display/TextField.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

/// The box round the pixels in which that channel is more than half on.
Rect inkOf(const Bitmap& bitmap, std::uint8_t Pixel::*channel) {
    Rect ink;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.at(x, y).*channel > 128)
                ink = ink.united({x + 0.0, y + 0.0, 1, 1});
    return ink;
}

class Text : public testing::Test {
protected:
    Text() {
        device.fonts().add("Plain", font);
        device.stage().setSize({300, 200});
    }

    Bytes font = readFile(sampleFontFile());
    HeadlessDevice device{{.size = {600, 400}}};
};

TEST_F(Text, WrapsAtBlanksAndBreaksButNeverInsideAWord) {
    // One line of text serves as the unit, which keeps the expected heights independent of the
    // font's metrics.
    const double lineHeight = TextField(100, 10, "x", "Plain", 20).textBounds().height;
    // Empty text has no lines, and an empty line between two breaks counts. A word wider than the
    // field keeps a line to itself. The last text holds malformed UTF-8 and must still be laid
    // out.
    for (const auto& [text, lines] : {std::pair{"", 0},
                                      {"two words", 1},
                                      {"far more than two words", 3},
                                      {"a\n\nb", 3},
                                      {"Unpronounceability", 1},
                                      {"a Unpronounceability b", 3},
                                      {"\xFF\xC3 \xC3\xA9", 1}})
        EXPECT_NEAR(TextField(100, 10, text, "Plain", 20).textBounds().height, lines * lineHeight, 1e-9) << text;
}

TEST_F(Text, IsCentredByDefaultAlignsOnRequestAndIsNotClipped) {
    const auto field = device.stage().add<TextField>(20, 10, "HOH", "an unknown family", 40, 0xFF0000);
    field->setPosition(140, 95);
    const Rect centred = inkOf(device.screenshot(), &Pixel::r);
    // The field's centre is (140 + 10, 95 + 5), or (300, 200) in the screenshot. The field is only
    // 40 by 20 pixels there, so the larger ink proves that text may spill over.
    EXPECT_LT(distance(centred.center(), {300, 200}), 2);
    EXPECT_GT(centred.width, 100);
    EXPECT_GT(centred.height, 50);

    field->setHAlign(HAlign::Right);
    field->setVAlign(VAlign::Top);
    const Rect aligned = inkOf(device.screenshot(), &Pixel::r);
    // The field's right edge is (140 + 20) * 2 = 320 and its top is 95 * 2 = 190.
    EXPECT_NEAR(aligned.right(), 320, 8);
    EXPECT_GT(aligned.y, 190);

    field->setText("H");
    EXPECT_LT(inkOf(device.screenshot(), &Pixel::r).width, 50);
}

TEST_F(Text, FiltersAreMeasuredInLogicalPixelsAndLeaveTheTextInPlace) {
    const auto field = device.stage().add<TextField>(300, 200, "HIH", "Plain", 60, 0xFF0000);
    const Rect plain = inkOf(device.screenshot(), &Pixel::r);

    field->setFilters(
        std::array{Filter::glow(0x00FF00, 1, 8, 8, 20), Filter::dropShadow(10, 90, 0x0000FF, 1, 0, 0, 1)});
    const Bitmap shot = device.screenshot();
    const Rect outline = inkOf(shot, &Pixel::g);
    EXPECT_LT(distance(inkOf(shot, &Pixel::r).center(), plain.center()), 1.1);
    // A blur of 8 reaches 4 logical pixels to either side, so 8 in the screenshot, and 16 over
    // both sides. The shadow falls 10 logical pixels below the glowing text, not the bare one,
    // because filters apply in order.
    EXPECT_NEAR(outline.height, plain.height + 16, 2);
    EXPECT_NEAR(inkOf(shot, &Pixel::b).bottom(), outline.bottom() + 20, 1);
}

TEST(Filter, AnInnerShadowCastUpwardColoursTheLowerEdgeAndNothingOutside) {
    // The cut adds an empty border of 5, which puts the white square on rows 5 to 24. A shadow of
    // 4 cast upward then colours rows 21 to 24.
    Bitmap bitmap = Bitmap(20, 20, Pixel::of(0xFFFFFF)).cut(-5, -5, 30, 30);
    applyFilters(bitmap, std::array{Filter::dropShadow(4, 270, 0xFF0000, 1, 0, 0, 1, FilterSide::Inner)});
    EXPECT_EQ(bitmap.at(15, 5), Pixel::of(0xFFFFFF));
    EXPECT_EQ(bitmap.at(15, 20), Pixel::of(0xFFFFFF));
    EXPECT_EQ(bitmap.at(15, 21), Pixel::of(0xFF0000));
    EXPECT_EQ(bitmap.at(15, 25), Pixel{});
}

TEST_F(Text, ABrokenFontIsNamed) {
    EXPECT_THAT([&] { device.fonts().add("Torn", ByteView(font).first(100)); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("Torn")));
}

} // namespace
} // namespace vrombo
