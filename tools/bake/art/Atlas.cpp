/*
 * Draws the SVG pictures of a folder, packs them into one sheet and writes the sheet, an XML index
 * and a data file of pivots and layout. bakeAtlas feeds each picture to Atlas::add, which draws
 * and trims its frames, and calls Atlas::write only after the last one, since the packer has to
 * know all sizes at once.
 */
#include "bake/art/Atlas.h"

#include "bake/SourceError.h"
#include "bake/art/Layout.h"
#include "bake/art/Packer.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

/// Trimming leaves this much clear around a picture, so that its edges stay smooth when it is turned or enlarged.
constexpr int CLEAR_MARGIN = 1; // px
/// Edge pixels are repeated this far, so that filtering never reaches a neighbour.
constexpr int EXTRUSION = 2; // px

// Appends and does not replace, so a dot in the target's name survives: "menu.v2" gives
// "menu.v2.png".
Path withExtension(Path target, std::string_view extension) {
    return target += extension;
}

} // namespace

void Atlas::add(Picture& picture, double density) {
    for (int frame = 0; frame < picture.frameCount(); ++frame) {
        Bitmap bitmap = picture.draw(scale_ * density, frame);
        const PixelBox visible = bitmap.visibleBox(CLEAR_MARGIN);
        frames_.push_back({picture.frameName(frame), density, std::move(bitmap), visible});
    }
}

bool Atlas::has(std::string_view frameName) const {
    return std::ranges::count(frames_, frameName, &Frame::name) > 0;
}

void Atlas::write(JobFiles& files, const Path& target) const {
    std::vector<PixelBox> sizes;
    for (const Frame& frame : frames_) {
        // Each box has room for the extrusion on both sides: a visible part of 30 x 10 takes 34 x
        // 14, and one packed at (0, 0) starts at (2, 2).
        sizes.push_back({0, 0, frame.visible.width + 2 * EXTRUSION, frame.visible.height + 2 * EXTRUSION});
    }
    const Packing packing = pack(sizes);

    const Path image = withExtension(target, ".png");
    Bitmap sheet(packing.width, packing.height);
    std::string xml = fmt::format("<TextureAtlas imagePath=\"{}\">\n", escapeXml(image.filename().string()));
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const auto& [name, density, bitmap, visible] = frames_[i];
        const int x = packing.boxes[i].x + EXTRUSION;
        const int y = packing.boxes[i].y + EXTRUSION;
        sheet.paste(bitmap, visible, x, y, EXTRUSION);
        // The frame values undo the trimming: with 12 columns cut from the left of a bitmap 100
        // pixels wide, frameX is -12 and frameWidth 100.
        xml += fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}" )"
                           R"(frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}" density="{}"/>)"
                           "\n",
                           escapeXml(name), x, y, visible.width, visible.height, -visible.x, -visible.y, bitmap.width,
                           bitmap.height, density);
    }
    files.write(image, encodePng(sheet));
    files.write(withExtension(target, ".xml"), xml + "</TextureAtlas>\n");
}

void bakeAtlas(JobFiles& files, const Path& folder, const Path& target, double scale) {
    Atlas atlas(scale);
    Layout layout;
    Path layoutFile;
    for (const Path& file : files.list(folder)) {
        if (file.extension() == ".svg") {
            Picture picture(files, file);
            atlas.add(picture, picture.density());
            // The pivot is the origin measured from the picture's top left corner. Subtracting
            // from 0 avoids the -0 that negating 0 would give.
            layout.pivots[picture.name()] = {0 - picture.viewBox().x, 0 - picture.viewBox().y};
        } else if (file.filename() == "layout.txt") {
            layoutFile = file;
        } else {
            throw SourceError(file, 1, "an atlas folder holds only SVG pictures and layout.txt");
        }
    }
    // Read after all pictures, wherever it stands in the listing, so that its pivot lines replace
    // the pivots taken from the view boxes.
    if (!layoutFile.empty()) {
        layout.read(files, layoutFile);
    }
    atlas.write(files, target);
    files.write(withExtension(target, ".data"), layout.encode());
}

} // namespace vrombo::bake
