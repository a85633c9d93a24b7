/*
 * Draws the ground and the free polygons of a level as textured shapes. The current theme,
 * together with a line id or a layer, picks the textures; the shape is then positioned, filled
 * and, where wanted, stroked along its edge. The position has to come before the fill, because
 * fillOnWorldGrid derives the texture offset from it.
 */
#include "game/assets/TerrainPainters.h"

#include "game/assets/AssetsStorage.h"
#include "game/data/GameConfig.h"
#include "game/data/RacesData.h"
#include "game/data/Themes.h"

#include <cmath>

namespace vrombo::GraphicUtil {

namespace {

/// An outline whose ends lie closer than this on both axes is drawn as it stands.
constexpr double CLOSED_GAP = 4; // px

struct ShapeStyle {
    std::string_view fill;
    std::string_view edge; ///< empty for none
};

// `line` matters for layer 2 only: there JUNGLE gets "line_top1" with it and no edge without it. A
// layer outside 0 to 6 gets the fill of layer 0 and no edge.
ShapeStyle shapeStyle(int layer, int theme, bool line) {
    constexpr ShapeStyle STONE{"tile_stone", "line_stone_shape"};
    const bool cyber = theme == Themes::CYBER;
    const ShapeStyle block = theme == Themes::JUNGLE ? STONE : ShapeStyle{"tile_wood", "line_wood_shape"};
    switch (layer) {
    case 0: return block;
    case 1: return theme == Themes::GLACIER ? STONE : ShapeStyle{"tile_bg", "line_bg"};
    case 2: return {"tile", !line ? "" : cyber || theme == Themes::MARS ? "line_top" : "line_top1"};
    case 3: return cyber ? ShapeStyle{"tile_shape", "line_shape"} : ShapeStyle{"tile_saw", "line_saw"};
    case 4: return cyber ? ShapeStyle{"tile_shape1", "line_shape1"} : ShapeStyle{"tile_rivet", "line_rivet"};
    case 5: return cyber ? ShapeStyle{"tile_shape2", "line_shape2"} : ShapeStyle{"tile_rivet_bg", ""};
    case 6: return STONE;
    default: return {block.fill, ""};
    }
}

TexturePtr groundLine(int lineId, int theme) {
    AssetsStorage& assets = AssetsStorage::instance();
    switch (lineId) {
    case 0: return assets.getByKey(theme == Themes::CYBER ? "line_top" : "line", AssetsStorage::THEME);
    case 1:
        return theme == Themes::COAST ? assets.getByKey("line_wood_g", AssetsStorage::UN)
                                      : assets.getByKey("line_top", AssetsStorage::THEME);
    case 2: return assets.getByKey("line_bg", AssetsStorage::THEME);
    case 3: return assets.getByKey("line_metal_g", AssetsStorage::UN);
    default: return nullptr;
    }
}

void fillOnWorldGrid(Shape& shape, std::span<const Vec2> outline, const TexturePtr& texture) {
    // Shifts the texture back to the last tile border. With a tile 512 wide, a shape at x 1300
    // gets -276 and one at 1100 gets -76, so both have a border at 1024. fmod keeps the sign, so x
    // -100 gives +100 and a border at 0.
    if (texture)
        shape.fill(outline, texture, {-std::fmod(shape.x, texture->width()), -std::fmod(shape.y, texture->height())});
}

/// An open outline is closed in the middle of its last side, where the texture's seam shows least.
std::vector<Vec2> edgePath(std::span<const Vec2> vertices) {
    std::vector<Vec2> path(vertices.begin(), vertices.end());
    const Vec2 gap = vertices.back() - vertices.front();
    // With ends at (0, 0) and (0, 100) the seam is (0, 50), and the path starts and ends there.
    // The outline must not be empty, as its first and last points are read above.
    if (std::abs(gap.x) > CLOSED_GAP || std::abs(gap.y) > CLOSED_GAP) {
        const Vec2 seam = vertices.front() + gap / 2;
        path.insert(path.begin(), seam);
        path.push_back(seam);
    }
    return path;
}

} // namespace

std::shared_ptr<Shape> createGround(Vec2 position, std::span<const Vec2> points, bool drawLine, bool drawShape,
                                    int lineId) {
    auto shape = std::make_shared<Shape>();
    shape->setPosition(position);
    if (drawShape) {
        // y grows downwards, so a lowest point at 200 puts the bottom at 200 + GAME_H. The outline
        // drops straight down from the first and last points, and `points` must not be empty.
        const double bottom = Rect::around(points).bottom() + GameConfig::GAME_H;
        std::vector<Vec2> outline{{points.front().x, bottom}};
        outline.insert(outline.end(), points.begin(), points.end());
        outline.push_back({points.back().x, bottom});
        fillOnWorldGrid(*shape, outline, AssetsStorage::instance().getByKey("tile", AssetsStorage::THEME));
    }
    // Strokes the bare points, not the closed outline, so the sides and bottom of the fill get no
    // line.
    if (drawLine)
        shape->stroke(points, groundLine(lineId, RacesData::theme()));
    return shape;
}

std::shared_ptr<LandscapeShape> createLandscapeShape(Vec2 position, std::span<const Vec2> vertices, int layer,
                                                     bool line) {
    AssetsStorage& assets = AssetsStorage::instance();
    const ShapeStyle style = shapeStyle(layer, RacesData::theme(), line);
    const TexturePtr fill = assets.getByKey(style.fill);
    // Without a fill nothing is drawn, not even the edge.
    if (!fill)
        return nullptr;

    auto shape = std::make_shared<LandscapeShape>();
    shape->setPosition(position);
    fillOnWorldGrid(*shape, vertices, fill);
    if (!style.edge.empty())
        shape->stroke(edgePath(vertices), assets.getByKey(style.edge));
    return shape;
}

} // namespace vrombo::GraphicUtil
