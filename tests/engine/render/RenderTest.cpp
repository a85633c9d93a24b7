/*
 * Draws small scenes on a headless device and reads single pixels back to check colour, place and
 * order. Sprites hang on a stage of 400 x 300, a screenshot draws them, and the number of draw
 * calls shows how well they were batched. Pictures come from a bitmap with known quarters or from
 * files in a temporary directory. The last test leaves out the device and counts the quads a
 * painter collects.
 */
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Shape.h"
#include "engine/render/Painter.h"
#include "engine/render/Surface.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;
constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;

MATCHER_P(Is, color, "") {
    const Pixel wanted = Pixel::of(color);
    *result_listener << fmt::format("is {:02X}{:02X}{:02X}", arg.r, arg.g, arg.b);
    // Leaves 2 of 255 for rounding in blending and filtering. Alpha is not compared.
    return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 && std::abs(arg.b - wanted.b) <= 2;
}

/// 20 x 20: red and green above, blue and white below.
Bitmap quarters() {
    Bitmap bitmap(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            bitmap.at(x, y) = Pixel::of(y < 10 ? (x < 10 ? RED : GREEN) : (x < 10 ? BLUE : WHITE));
    return bitmap;
}

class Render : public testing::Test {
protected:
    HeadlessDevice device{{.size = {400, 300}}};
    // Must stay below device, which has to be built before this reference can be taken.
    Stage& stage = device.stage();
    TempDir dir;
};

TEST_F(Render, AlphaAndBlendModesAreInheritedAndShareDrawCalls) {
    stage.add<Quad>(400, 300, RED);
    const auto group = stage.add<Sprite>();
    group->alpha = 0.5;
    group->add<Quad>(10, 10, BLUE);
    const auto light = group->add<Sprite>();
    light->blendMode = BlendMode::Add;
    light->add<Quad>(10, 10, BLUE)->x = 10;
    // A new bitmap is transparent. Drawn without blending it replaces the red beneath it, and the
    // pixel reads as black.
    const auto unblended = stage.add<Image>(Texture::fromBitmap(Bitmap(10, 10)));
    unblended->x = 20;
    unblended->blendMode = BlendMode::None;

    const Bitmap shot = device.screenshot();
    // Half of blue over red leaves half of each. Added instead, the half blue joins the full red.
    EXPECT_THAT(shot.at(5, 5), Is(0x800080));
    EXPECT_THAT(shot.at(15, 5), Is(0xFF0080));
    EXPECT_THAT(shot.at(25, 5), Is(BLACK));
    // The quads share one call in spite of alpha and additive blending, and the image takes the
    // second.
    EXPECT_EQ(device.drawCalls(), 2);
}

TEST_F(Render, ALargeUprightPictureLooksTheSameOpaqueOrFading) {
    // At 0.05 pixels a unit the 20 pixels cover 400 units, so each quarter is 200 wide and the
    // lower part of the picture runs off the stage.
    const auto image = stage.add<Image>(Texture::fromBitmap(quarters(), 0.05));
    EXPECT_THAT(device.screenshot().at(100, 100), Is(RED));
    EXPECT_THAT(device.screenshot().at(100, 280), Is(BLUE));
    image->alpha = 0.5;
    // Over the black background an alpha of 0.5 halves the colour.
    EXPECT_THAT(device.screenshot().at(100, 100), Is(0x800000));
    EXPECT_THAT(device.screenshot().at(300, 280), Is(0x808080));
}

TEST_F(Render, TheStageIsScaledToFitBetweenBarsWithTheOverlayAbove) {
    // 100 x 100 fits into 400 x 300 at a scale of 3. The stage is then 300 wide, from 50 to 349,
    // with a bar of 50 on either side.
    stage.setSize({100, 100});
    // Reaches far past the stage on all sides, so the black at 49 and 350 proves that the bars cut
    // it off.
    stage.add<Quad>(1000, 1000, RED)->setPosition(-500, -500);
    stage.add<Quad>(50, 50, GREEN);
    device.overlay().add<Quad>(40, 30, BLUE);

    const Bitmap shot = device.screenshot();
    for (const auto& [x, color] :
         {std::pair{49, BLACK}, {50, BLUE}, {199, GREEN}, {200, RED}, {349, RED}, {350, BLACK}})
        EXPECT_THAT(shot.at(x, 10), Is(color)) << x;
}

TEST_F(Render, ATrimmedDenseFrameKeepsItsLogicalSizeAndPlace) {
    const TexturePtr atlas = Texture::fromBitmap(quarters(), 0.25);
    const TexturePtr frame =
        atlas->frame({.region = {10, 0, 10, 10}, .offset = {5, 10}, .fullSize = {30, 40}, .density = 2});
    EXPECT_EQ(frame->size(), (Vec2{60, 80}));
    stage.add<Image>(frame);

    const Bitmap shot = device.screenshot();
    for (const auto& [x, y, color] :
         {std::tuple{12, 22, GREEN}, {28, 37, GREEN}, {9, 30, BLACK}, {30, 30, BLACK}, {20, 19, BLACK}})
        EXPECT_THAT(shot.at(x, y), Is(color)) << x << ", " << y;
    // The region would end at 25, outside a bitmap that is 20 wide.
    EXPECT_THROW(atlas->frame({.region = {15, 0, 10, 10}}), Error);
}

TEST_F(Render, PixelsAreLoadedOnlyToDrawAndAgainAfterALostContext) {
    int loads = 0;
    // The size is given up front, so layout can work before any pixels exist. The loader runs when
    // they are first needed.
    const auto surface = std::make_shared<Surface>(PixelSize{20, 20}, [&] {
        ++loads;
        return quarters();
    });
    stage.add<Image>(std::make_shared<Texture>(surface, 1));
    device.step(5);
    EXPECT_EQ(loads, 0);
    device.draw();
    device.draw();
    // The second draw reuses the pixels of the first.
    EXPECT_EQ(loads, 1);

    device.loseContext();
    // The old copy is gone with the context, so the right colour means that the loader ran again.
    EXPECT_THAT(device.screenshot().at(15, 5), Is(GREEN));
}

TEST_F(Render, PictureFilesKeepTheirAlphaAndBrokenOnesAreNamed) {
    savePng(Bitmap(8, 4, Pixel::of(GREEN, 0.5)), dir / "good.png");
    stage.add<Quad>(8, 4, RED);
    stage.add<Image>(Texture::fromFile(dir / "good.png"));
    EXPECT_THAT(device.screenshot().at(4, 2), Is(0x808000));

    const std::string good = readTextFile(dir / "good.png");
    // In a PNG the width starts at byte 16. This makes it more than two billion, which must be
    // refused and not allocated.
    const std::string huge = std::string(good).replace(16, 2, "\x7F\x7F");
    for (const std::string& bad : {good.substr(0, good.size() - 20), good.substr(0, 12), huge, std::string("GIF89a"),
                                   std::string("\xFF\xD8\xFF\xE0\xFF\xFF"), std::string()}) {
        writeTextFile(dir / "bad.png", bad);
        // The message has to name the file, whatever is wrong inside it.
        EXPECT_THAT([&] { Texture::fromFile(dir / "bad.png"); }, ThrowsMessage<Error>(HasSubstr("bad.png")));
    }
}

TEST_F(Render, ATallFileArrivesWholeAtBothSizes) {
    Bitmap ramp(9, 100);
    for (int y = 0; y < ramp.height(); ++y)
        std::fill_n(&ramp.at(0, y), ramp.width(), Pixel::of(2 * y * 0x010000 + 0x40));
    savePng(ramp, dir / "ramp.png");
    const TexturePtr texture = Texture::fromFile(dir / "ramp.png");
    stage.add<Image>(texture);
    const auto narrow = stage.add<Image>(texture);
    narrow->x = 20;
    // 9 * 0.4 is 3.6 wide, so the copy covers 20 to 23.6 and column 21 lies inside. Its height is
    // unchanged, and both copies must show the same rows.
    narrow->scaleX = 0.4;

    const Bitmap shot = device.screenshot();
    for (int y = 0; y < ramp.height(); ++y)
        for (const int x : {4, 21})
            EXPECT_THAT(shot.at(x, y), Is(2 * y * 0x010000 + 0x40)) << x << ", " << y;
}

TEST_F(Render, AnInterlacedPaletteFileIsReadAndDamagedPixelsAreRefused) {
    using namespace std::string_literals;
    // The suffix s at the end keeps the length. Without it the string would stop at the first zero
    // byte.
    std::string png = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x02\0\0\0\x02\x08\x03\0\0\x01\x32\x6F\xCD\x80"
                      "\0\0\0\x06PLTE\xFF\0\0\0\0\xFF\x6C\xA1\xFD\x8E"
                      "\0\0\0\x0CIDAT\x08\xD7\x63\x60\0\x01\x46\0\0\x08\0\x02\x93\x0C\x81\x4F"
                      "\0\0\0\0IEND\xAE\x42\x60\x82"s;
    device.startPreloading();
    writeTextFile(dir / "good.png", png);
    stage.add<Image>(Texture::fromFile(dir / "good.png"));
    const Bitmap shot = device.screenshot();
    EXPECT_THAT(shot.at(1, 0), Is(RED));
    EXPECT_THAT(shot.at(1, 1), Is(BLUE));

    // Changes one byte of the compressed pixels and leaves the header whole, so only reading the
    // pixels can find the damage.
    ++png[png.find("IDAT") + 7];
    writeTextFile(dir / "bad.png", png);
    // The refusal has to come from fromFile itself, before anything is drawn.
    EXPECT_THAT([&] { Texture::fromFile(dir / "bad.png"); }, ThrowsMessage<Error>(HasSubstr("bad.png")));
}

TEST_F(Render, LikeThingsShareADrawCallUnlessThatWouldPutOneUnderAnother) {
    const TexturePtr blue = Texture::fromBitmap(Bitmap(10, 10, Pixel::of(BLUE)));
    for (const double x : {0, 50, 100}) {
        stage.add<Quad>(30, 30, RED)->x = x;
        stage.add<Image>(blue)->x = x;
    }
    EXPECT_THAT(device.screenshot().at(105, 5), Is(BLUE));
    // Six things in turn take two calls: the red quads do not touch the pictures of other pairs,
    // so all of them can go first and the pictures after.
    EXPECT_EQ(device.drawCalls(), 2);

    // Spans 55 to 65 and lies over the picture at 50 to 60. Joining the earlier quads would put it
    // underneath, so it needs a third call.
    stage.add<Quad>(10, 10, GREEN)->x = 55;
    const Bitmap shot = device.screenshot();
    EXPECT_THAT(shot.at(52, 5), Is(BLUE));
    EXPECT_THAT(shot.at(57, 5), Is(GREEN));
    EXPECT_EQ(device.drawCalls(), 3);
}

TEST_F(Render, ShapesInARowOfOneTextureHoldBackOnlyWhatEachOfThemOverlaps) {
    const TexturePtr tile = Texture::fromBitmap(quarters());
    const TexturePtr line = Texture::fromBitmap(Bitmap(10, 10, Pixel::of(BLUE)));
    const auto square = [](double x, double y) { return Polygon{{x, y}, {x + 50, y}, {x + 50, y + 50}, {x, y + 50}}; };
    const auto shape = stage.add<Shape>();
    shape->fill(square(0, 0), tile, {});
    shape->stroke(Polygon{{0, 25}, {50, 25}}, line);
    shape->stroke(Polygon{{300, 250}, {390, 250}}, line);
    // Inside the box around both strokes, yet under neither, so it may go with the first fill.
    shape->fill(square(200, 100), tile, {});

    const Bitmap shot = device.screenshot();
    EXPECT_THAT(shot.at(5, 25), Is(BLUE));
    EXPECT_THAT(shot.at(205, 105), Is(RED));
    EXPECT_THAT(shot.at(305, 250), Is(BLUE));
    // One call for both fills and one for both strokes, with the strokes on top.
    EXPECT_EQ(device.drawCalls(), 2);
}

TEST_F(Render, APictureThatVanishesBeforeItIsDrawnIsReportedOnce) {
    savePng(quarters(), dir / "gone.png");
    stage.add<Image>(Texture::fromFile(dir / "gone.png"));
    // The size was read when the texture was made, but the pixels are first wanted in draw(), when
    // the file is gone.
    std::filesystem::remove(dir / "gone.png");
    const ErrorCapture errors;
    device.draw();
    device.draw();
    // Two draws and one line: a picture that failed is not reported again in each frame.
    EXPECT_THAT(errors.lines, testing::ElementsAre(HasSubstr("gone.png")));
}

TEST_F(Render, AConcaveTranslucentFillHasNoGapsOrOverlapsAndSmoothEdges) {
    Polygon outline{{10, 10}, {390, 25}, {380, 290}, {210, 70}, {300, 280}, {20, 285}, {150, 130}};
    const auto shape = stage.add<Shape>();
    for (int winding = 0; winding < 2; ++winding) {
        // Turns the outline round on each pass, so both directions of winding are tried.
        std::ranges::reverse(outline);
        shape->clear();
        shape->fill(outline, WHITE, 0.5);
        const Bitmap shot = device.screenshot();
        int wrong = 0;
        int blended = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                int inside = 0;
                // Four probes lie 2 pixels outside the corners of this pixel and one at its
                // centre. All five inside means well within the shape, none means well outside,
                // and the mixed ones near an edge are not judged.
                for (const Vec2 probe : {Vec2{-2, -2}, {3, -2}, {3, 3}, {-2, 3}, {0.5, 0.5}})
                    inside += containsPoint(outline, Vec2{x + probe.x, y + probe.y});
                const int value = shot.at(x, y).r;
                // Half of white is 128. A gap between two pieces would be darker, and an overlap
                // would blend twice and give about 191.
                wrong += inside == 5 && std::abs(value - 128) > 1;
                wrong += inside == 0 && value != 0;
                // Counts pixels that are only partly covered. A hard edge would have next to none.
                blended += value > 20 && value < 108;
            }
        }
        EXPECT_LT(wrong, 20) << "only the very tips of the corners may differ";
        EXPECT_GT(blended, 800);
    }
}

TEST_F(Render, AFillRepeatsItsTextureFromItsOrigin) {
    stage.add<Shape>()->fillRect({0, 0, 400, 300}, Texture::fromBitmap(quarters()), {-3, -4});
    const Bitmap shot = device.screenshot();
    // The tiles start at (-3, -4) and repeat every 20. At (297, 196) the place in the tile is
    // (300, 200), its top left corner. One pixel to the left is the right edge of the tile before,
    // and one pixel up the bottom edge of the one above.
    EXPECT_THAT(shot.at(297, 196), Is(RED));
    EXPECT_THAT(shot.at(296, 196), Is(GREEN));
    EXPECT_THAT(shot.at(297, 195), Is(BLUE));
}

TEST_F(Render, AStrokeKeepsItsTexturesTopOnItsLeftRoundCorners) {
    // The repeated point has no direction of its own and must not disturb the corner. The last
    // point turns back sharply, where a plain mitre would shoot far out.
    stage.add<Shape>()->stroke(Polygon{{20, 50}, {120, 50}, {120, 50}, {120, 200}, {130, 100}},
                               Texture::fromBitmap(quarters()));
    const Bitmap shot = device.screenshot();
    // The line is as wide as the texture is high, 20, so the first part covers y from 40 to 60.
    // Distance along the line picks the column: at (125, 75) it is 100 + 25, which is 5 into a
    // tile, and the texture's top now faces right, so red.
    const std::tuple<int, int, Color> expected[] = {
        {25, 45, RED},     {35, 45, GREEN},  {45, 55, BLUE}, {45, 38, BLACK}, {45, 61, BLACK}, // along and across
        {127, 41, RED},                                                                        // the mitre
        {125, 75, RED},    {115, 85, WHITE},                                                   // downward
        {120, 213, BLACK},                                                                     // a hairpin has no spike
    };
    for (const auto& [x, y, color] : expected)
        EXPECT_THAT(shot.at(x, y), Is(color)) << x << ", " << y;
    // The hairpin is not simply cut off at 200: something is still drawn 6 past it, but nothing at
    // 13.
    EXPECT_THAT(shot.at(120, 206), testing::Not(Is(BLACK)));
}

TEST_F(Render, FineStripesDoNotShimmerWhenZoomedOut) {
    Bitmap stripes(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            stripes.at(x, y) = Pixel::of(x % 2 ? WHITE : BLACK);
    stage.add<Image>(Texture::fromBitmap(stripes, 3));
    const Bitmap shot = device.screenshot();
    // Three stripes fall on each screen pixel. Picking one would give black and white by turns,
    // and averaging the three a third and two thirds, so only a wider average gives this even
    // grey.
    for (int x = 0; x < 32; ++x)
        EXPECT_THAT(shot.at(x, 10), Is(0x808080)) << x;
}

TEST(Culling, ALongLevelSendsNoMoreThanAShortOne) {
    const TexturePtr texture = Texture::fromBitmap(quarters());
    const auto quadsSent = [&](double length) {
        const auto level = std::make_shared<Shape>();
        Polygon ground;
        for (double x = 0; x <= length; x += 25) {
            ground.push_back({x, 300 + 50 * std::sin(x / 100)});
            level->add<Image>(texture)->setPosition(ground.back());
        }
        // Drawn before the two bottom corners are added, so the stroke follows the surface only.
        level->stroke(ground, texture);
        ground.insert(ground.end(), {{length, 900}, {0, 900}});
        level->fill(ground, texture);
        level->x = -1000;

        Painter painter;
        // Shifted by -1000, the level shows its part from 1000 to 1853. Both lengths reach past
        // that, so the visible part is the same.
        painter.begin({0, 0, 853, 480});
        level->render(painter);
        return static_cast<double>(painter.end().quads.size());
    };
    // Without this, sending nothing at all would pass the comparison below.
    EXPECT_GT(quadsSent(3000), 200);
    // The long level has 2401 points against 121, yet only what is in view may be sent. A few
    // quads of difference are allowed.
    EXPECT_NEAR(quadsSent(60000), quadsSent(3000), 5);
}

} // namespace
} // namespace vrombo
