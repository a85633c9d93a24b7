/*
 * Renders pictures into bitmaps and records where each bitmap sits in the picture's coordinates. A
 * single rendering sets the pose, finds the area to capture, draws with that area's corner moved
 * to the bitmap's origin, then cuts off transparent sides. An animation repeats this for each
 * frame of a clip and moves the nested clips on in between. Cutting a sheet into cells needs no
 * picture at all.
 */
#include "framework/graphics/SpriteRenderer.h"

#include "base/Error.h"
#include "framework/graphics/PictureContainer.h"

namespace vrombo::SpriteRenderer {
namespace {

std::string describe(const PictureSource& source) {
    if (const auto* name = std::get_if<std::string>(&source))
        return fmt::format("\"{}\"", *name);
    if (const auto* picture = std::get_if<PicturePtr>(&source))
        return *picture ? fmt::format("the picture \"{}\"", (*picture)->name) : "null";
    return "the given class";
}

/// The smallest rectangle that holds every pixel that is not fully transparent.
Rect visibleArea(const Bitmap& bitmap) {
    // Stays empty when no pixel is visible, which the caller takes as nothing to crop.
    Rect area;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.at(x, y).a != 0)
                area = area.united({static_cast<double>(x), static_cast<double>(y), 1, 1});
    return area;
}

// Moves each clip below `container` on by one frame, at any depth, but only those on display now:
// a clip that the present frame does not show stands still.
void advanceNestedClips(const PictureContainer& container) {
    // A clip's next frame may take a child from this very container.
    const std::vector<PicturePtr> children(container.children().begin(), container.children().end());
    for (const PicturePtr& child : children) {
        if (child->parent() != &container)
            continue; // taken by a clip before it, which has advanced it already
        // Wraps around: of 3 frames, frame 1 gives 1 % 3 + 1 = 2 and frame 3 gives 3 % 3 + 1 = 1.
        if (auto* clip = dynamic_cast<PictureClip*>(child.get()); clip && clip->totalFrames() > 1)
            clip->gotoAndStop(clip->currentFrame() % clip->totalFrames() + 1);
        // Done after the clip has moved, so it is the children of its new frame that advance.
        if (const auto* inner = dynamic_cast<const PictureContainer*>(child.get()))
            advanceNestedClips(*inner);
    }
}

} // namespace

SpriteData renderDisplayObject(const PictureSource& source, double scale, double rotation, std::optional<Rect> rect,
                               bool cropEmptySides, bool useObjectScale) {
    const PicturePtr object = DisplayUtil::constructDisplayObject(source);
    if (!object)
        throw Error("SpriteRenderer::renderDisplayObject>>{} is not a picture, a picture class or a picture class name",
                    describe(source));
    object->x = object->y = 0;
    if (!useObjectScale)
        object->scaleX = object->scaleY = scale;
    object->rotation = rotation;

    // The area is measured after scale and rotation. A `rect` from the caller is in that space
    // too: at scale 2, one 10 wide shows 5 units of the picture.
    const Rect capture = rect ? *rect : DisplayUtil::getSafePixelRect(object->fullBounds(object->transform()));
    if (capture.empty())
        return SpriteData({}, capture);
    // Rounded up so that a fraction of a pixel at the far side still has room: a width of 10.2
    // gives 11 pixels.
    Bitmap bitmap(static_cast<int>(std::ceil(capture.width)), static_cast<int>(std::ceil(capture.height)));
    // The translation comes last, so the point (capture.x, capture.y) of the posed picture lands
    // on pixel (0, 0).
    object->draw(bitmap, Transform::translation({-capture.x, -capture.y}) * object->transform());

    const Rect crop = cropEmptySides ? visibleArea(bitmap) : Rect{};
    // Empty when no crop was asked for, and also when all is transparent; then the full bitmap is
    // kept.
    if (crop.empty())
        return SpriteData(std::move(bitmap), capture);
    // The crop is counted from the bitmap's corner, the result from the picture's origin: a
    // capture at x = -5 cropped by 3 columns sits at x = -2.
    return SpriteData(bitmap.cut(static_cast<int>(crop.x), static_cast<int>(crop.y), static_cast<int>(crop.width),
                                 static_cast<int>(crop.height)),
                      Rect{capture.x + crop.x, capture.y + crop.y, crop.width, crop.height});
}

SpriteList renderAnimation(const PictureSource& source, double scale, double rotation, std::optional<Rect> rect,
                           bool cropEmptySides) {
    const auto clip = std::dynamic_pointer_cast<PictureClip>(DisplayUtil::constructDisplayObject(source));
    if (!clip)
        throw Error("SpriteRenderer::renderAnimation>>{} is not a clip instance, a clip class or a clip class name",
                    describe(source));
    SpriteList list;
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        list.add(renderDisplayObject(clip, scale, rotation, rect, cropEmptySides));
        // Comes after the rendering, so the first sprite shows nested clips at the frame they were
        // found on. Going to the next outer frame does not reset them.
        advanceNestedClips(*clip);
    }
    return list;
}

SpriteList sliceSpriteSheet(const Bitmap& source, int cols, int rows, int num) {
    // Also keeps the divisions below from a zero divisor and makes each cell at least one pixel
    // wide and high.
    if (cols < 1 || rows < 1 || cols > source.width() || rows > source.height())
        throw Error("SpriteRenderer::sliceSpriteSheet>>a bitmap of {} x {} has no {} x {} cells", source.width(),
                    source.height(), cols, rows);
    const int width = source.width() / cols;
    const int height = source.height() / rows;
    SpriteList list;
    // With 3 columns from a bitmap 100 wide, cells are 33 wide; cell 4 is in column 4 % 3 = 1 and
    // row 4 / 3 = 1, so it is cut at x = 33.
    for (int cell = 0; cell < std::min(num, cols * rows); ++cell)
        list.add(SpriteData(source.cut(cell % cols * width, cell / cols * height, width, height)));
    return list;
}

} // namespace vrombo::SpriteRenderer
