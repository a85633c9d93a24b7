/*
 * Checks the path from a picture tree to cropped bitmaps, along with the measuring helpers around
 * it. `renderDisplayObject` yields a bitmap and the rectangle it occupies relative to the
 * picture's origin, and `renderAnimation` does the same for each frame of a clip. Expected
 * rectangles are worked out by hand from simple filled boxes. The last tests cover slicing a
 * sheet, headings, measuring named pieces and copying an object back from the GPU.
 */
#include "framework/graphics/SpriteRenderer.h"

#include "base/Error.h"
#include "engine/app/HeadlessDevice.h"
#include "engine/display/Quad.h"
#include "framework/graphics/BitmapPicture.h"
#include "framework/graphics/LumenHelper.h"
#include "framework/graphics/PictureLayout.h"
#include "framework/graphics/VectorPicture.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using namespace SpriteRenderer;

constexpr Color RED = 0xFF0000;

PicturePtr box(const Rect& rect, std::string name = {}) {
    auto picture = std::make_shared<VectorPicture>();
    picture->fillRect(rect, RED);
    picture->name = std::move(name);
    return picture;
}

TEST(SpriteRenderer, RendersWithScaleAndRotationAndCropsToWhatIsVisible) {
    DisplayUtil::registerClass(
        "Framed", [] { return std::make_shared<BitmapPicture>(Bitmap(4, 2, Pixel::of(RED)).cut(-3, -1, 10, 10)); });
    const SpriteData cropped = renderDisplayObject("Framed", 2, 90);
    // The red area is (3, 1, 4, 2) within the empty frame. Scaled by 2 it is (6, 2, 8, 4), and a
    // quarter turn clockwise maps (x, y) to (-y, x), which gives (-6, 6, 4, 8).
    EXPECT_EQ(cropped.rect, (Rect{-6, 6, 4, 8}));
    EXPECT_EQ(cropped.bitmapData->size(), (PixelSize{4, 8}));
    EXPECT_THAT(cropped.bitmapData->pixels(), testing::Each(Pixel::of(RED)));

    EXPECT_EQ(renderDisplayObject("Framed", 1, 0, {}, false).rect, (Rect{0, 0, 10, 10}));
    // The given area cuts the red columns 3 to 6 down to 5 and 6.
    EXPECT_EQ(renderDisplayObject("Framed", 1, 0, Rect{5, 0, 20, 20}).rect, (Rect{5, 1, 2, 2}));
    EXPECT_THROW(renderDisplayObject("Unknown"), Error);
}

TEST(SpriteRenderer, KeepsTheObjectsScaleOnRequestAndSmoothsEdges) {
    const PicturePtr picture = box({0, 0, 1.5, 1});
    picture->scaleX = 3;
    picture->x = 70;
    // With the last flag set, the picture's own scale of 3 replaces the 9 passed in, and its x of
    // 70 has no effect. The width of 1.5 * 3 = 4.5 is rounded up to 5, leaving the last column
    // half covered.
    const SpriteData data = renderDisplayObject(picture, 9, 0, {}, true, true);
    EXPECT_EQ(data.rect, (Rect{0, 0, 5, 1}));
    EXPECT_EQ(data.bitmapData->at(4, 0), Pixel::of(RED, 0.5));
}

TEST(SpriteRenderer, AnEmptyPictureGivesNoBitmap) {
    const SpriteData data = renderDisplayObject(std::make_shared<PictureContainer>());
    EXPECT_FALSE(data.bitmapData);
    EXPECT_EQ(data.rect, Rect{});
}

TEST(SpriteRenderer, FiltersOfNestedPicturesAreMeasuredAndDrawn) {
    const auto outer = std::make_shared<PictureContainer>();
    const auto inner = std::make_shared<PictureContainer>();
    const PicturePtr shadowed = box({0, 0, 10, 10});
    shadowed->filters = {Filter::dropShadow(5, 0, 0x0000FF, 1, 0, 0, 1)};
    inner->addChild(shadowed);
    inner->x = 20;
    outer->addChild(inner);

    // The shadow falls 5 to the right, so it widens the box from 10 to 15. Measured against the
    // outer container, the offset of 20 is added.
    EXPECT_EQ(DisplayUtil::getFullRect(*shadowed), (Rect{0, 0, 15, 10}));
    EXPECT_EQ(DisplayUtil::getFullRect(*shadowed, outer.get()), (Rect{20, 0, 15, 10}));
    const SpriteData data = renderDisplayObject(outer);
    EXPECT_EQ(data.rect, DisplayUtil::generateFullSafeRect(*outer));
    EXPECT_EQ(data.bitmapData->at(9, 5), Pixel::of(RED));
    // Column 0 of the bitmap stands for x = 20, so columns 10 to 14 show the part of the shadow
    // that sticks out.
    EXPECT_EQ(data.bitmapData->at(14, 5), Pixel::of(0x0000FF));
}

TEST(SpriteRenderer, NestedClipsRunOnAndLoopWhileAnAnimationIsRendered) {
    const auto blinker = std::make_shared<PictureClip>();
    blinker->addFrame({box({0, 0, 1, 1})});
    blinker->addFrame({box({0, 0, 1, 2})});
    const PicturePtr token = box({0, 0, 1, 1});
    // Its second frame pulls the token out of the holder, changing the holder's children while the
    // nested clips move on. The blinker, listed after it, must not be skipped because of that.
    const auto taker = std::make_shared<PictureClip>(); // takes the token from beside it
    taker->addFrame({});
    taker->addFrame({token});
    const auto holder = std::make_shared<PictureContainer>();
    for (const PicturePtr& child : {token, PicturePtr(taker), PicturePtr(blinker)})
        holder->addChild(child);
    const auto clip = std::make_shared<PictureClip>();
    for (const double width : {1, 2, 3})
        clip->addFrame({holder, box({0, 0, width, 1})});

    const SpriteList frames = renderAnimation(clip);
    ASSERT_EQ(frames.length(), 3U);
    EXPECT_EQ(frames.get(0).rect, (Rect{0, 0, 1, 1}));
    // The blinker is on its taller second frame here, hence the height of 2. One frame later it
    // has wrapped to its first, and the height is 1 again.
    EXPECT_EQ(frames.get(1).rect, (Rect{0, 0, 2, 2}));
    EXPECT_EQ(frames.get(2).rect, (Rect{0, 0, 3, 1}));
    EXPECT_THAT([] { renderAnimation(box({}, "still")); },
                testing::ThrowsMessage<Error>(testing::ContainsRegex("renderAnimation.*still.*not a clip")));
}

TEST(SpriteRenderer, SlicesASheetRowByRow) {
    Bitmap sheet(100, 50);
    sheet.at(0, 25) = Pixel::of(RED);
    EXPECT_EQ(sliceSpriteSheet(sheet, 3, 2).length(), 6U);
    EXPECT_EQ(sliceSpriteSheet(sheet, 3, 2, 2).length(), 2U);
    const SpriteList four = sliceSpriteSheet(sheet, 3, 2, 4);
    ASSERT_EQ(four.length(), 4U);
    // Cells are 100 / 3 = 33 wide, rounded down, and 50 / 2 = 25 high. Index 3 is the first cell
    // of the second row, which begins at the red pixel, and its empty rest is not cropped away.
    EXPECT_EQ(four.get(3).rect, (Rect{0, 0, 33, 25}));
    EXPECT_EQ(four.get(3).bitmapData->at(0, 0), Pixel::of(RED));
    EXPECT_THROW(sliceSpriteSheet(sheet, 0, 2), Error);
}

TEST(DisplayUtil, HeadingsRunClockwiseFromStraightUp) {
    // Results do not run from 0 to a full turn: down and to the left gives 1.25 * PI, but straight
    // left gives -PI / 2. Two equal points give 0.
    for (const auto& [to, angle] : {std::pair{Vec2{0, -10}, 0.0},
                                    {{10, 0}, PI / 2},
                                    {{0, 10}, PI},
                                    {{-10, 10}, 1.25 * PI},
                                    {{-10, 0}, -PI / 2},
                                    {{0, 0}, 0.0}})
        EXPECT_NEAR(DisplayUtil::getAngle(0, 0, to.x, to.y), angle, 1e-12) << to.x << ", " << to.y;
}

TEST(PictureLayout, MeasuresAPieceByItsMarkerAndRendersItWithout) {
    const auto piece = std::make_shared<PictureContainer>();
    piece->name = "arm";
    piece->x = 7;
    piece->rotation = 90;
    piece->addChild(box({0, 0, 4, 4}));
    piece->addChild(box({0, 0, 20, 6}, "rect"));
    PictureContainer rider;
    rider.addChild(piece);

    EXPECT_EQ(measureJoint(rider, "arm"), (Vec2{7, 0}));
    const MeasuredPiece arm = measurePiece(rider, "arm");
    // Position and rotation come from the piece itself, with 90 degrees turned into radians. Width
    // and height come from the child named "rect", before rotation.
    EXPECT_THAT((std::array{arm.x, arm.r, arm.w, arm.h}), testing::ElementsAre(7, PI / 2, 20, 6));
    EXPECT_EQ(arm.sprite.rect, (Rect{0, 0, 4, 4}));
    EXPECT_THROW(measureJoint(rider, "leg"), Error);
}

TEST(LumenHelper, CopiesOneObjectAloneFromTheGpu) {
    HeadlessDevice device({.size = {200, 200}});
    device.stage().add<Quad>(200, 200, 0x00FF00);
    const auto quad = device.stage().add<Quad>(30, 20, RED);
    quad->setPosition(505, 300);

    // The copy has the size of the object, 30 by 20, not that of the area. The area starts 5 to
    // the left of the quad, so red begins at column 5, and from column 25, where the area ends,
    // the copy stays empty.
    const std::optional<Bitmap> copy = LumenHelper::copyAsBitmapData(quad.get(), {500, 300, 25, 40});
    EXPECT_EQ(copy->size(), (PixelSize{30, 20}));
    // Black rather than green: the large quad behind is left out of the copy.
    EXPECT_EQ(copy->at(4, 0), Pixel::of(0x000000));
    EXPECT_EQ(copy->at(5, 0), Pixel::of(RED));
    EXPECT_EQ(copy->at(25, 0), Pixel{});
    EXPECT_FALSE(LumenHelper::copyAsBitmapData(nullptr, {}));
}

} // namespace
} // namespace vrombo
