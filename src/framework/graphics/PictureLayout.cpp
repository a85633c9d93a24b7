/*
 * Reads layout numbers off a picture's named children. A joint gives just its position. A piece
 * gives its pose, the size of its marker and a rendering, taken in that order because rendering
 * changes the pose.
 */
#include "framework/graphics/PictureLayout.h"

#include "base/Error.h"
#include "framework/graphics/SpriteRenderer.h"

namespace vrombo {
namespace {

PicturePtr requireChild(const Picture& picture, std::string_view name) {
    const auto* container = dynamic_cast<const PictureContainer*>(&picture);
    PicturePtr child = container ? container->childByName(name) : nullptr;
    if (!child)
        throw Error("the picture \"{}\" has no child \"{}\"", picture.name, name);
    return child;
}

} // namespace

Vec2 measureJoint(const PictureContainer& picture, std::string_view name) {
    const PicturePtr joint = requireChild(picture, name);
    return {joint->x, joint->y};
}

MeasuredPiece measurePiece(const PictureContainer& picture, std::string_view name) {
    const PicturePtr piece = requireChild(picture, name);
    const PicturePtr marker = requireChild(*piece, "rect");
    // Hidden before the rendering below, or the marker would be drawn into the sprite.
    marker->visible = false;
    // The box is in the piece's own space, so the piece's scale and rotation do not affect the
    // width and height.
    const Rect box = marker->bounds(marker->transform());
    // The pose must be read now: renderDisplayObject puts the piece at (0, 0), unturned and at
    // scale 1.
    MeasuredPiece measured{piece->x, piece->y, toRadians(piece->rotation), box.width, box.height, SpriteData()};
    measured.sprite = SpriteRenderer::renderDisplayObject(piece);
    return measured;
}

} // namespace vrombo
