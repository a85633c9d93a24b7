/*
 * Builds a layered background once and then scrolls it by shifting whole rows. The constructor
 * stacks the backdrop and the two rows from back to front, and `update` derives each row's offset
 * from the shared `RacesData::TARGET_X`, so no scroll state is kept here. A picture that is
 * missing just leaves its layer out.
 */
#include "game/race/decor/BgObject.h"

#include "engine/display/Image.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/GameConfig.h"
#include "game/data/RacesData.h"
#include "game/race/world/ObjectTypes.h"

#include <cmath>

namespace vrombo {

namespace {

/// Background pictures are stored at half size.
constexpr double SCALE = 2;
/// Tiles overlap so that no hairline opens between them.
constexpr double OVERLAP = 2; // stage px

void addBackdrop(Sprite& layers) {
    const TexturePtr texture = AssetsStorage::instance().getByKey("Bg0", AssetsStorage::THEME);
    if (!texture)
        return;
    const auto backdrop = layers.add<Image>(texture);
    backdrop->setScale(SCALE);
    // A narrow picture is stretched in width alone, to cover the stage.
    if (backdrop->width() < GameConfig::GAME_W)
        backdrop->setWidth(GameConfig::GAME_W);
    backdrop->blendMode = BlendMode::None;
}

} // namespace

BgObject::BgObject() {
    auto layers = std::make_shared<Sprite>();
    addBackdrop(*layers);
    addRow(*layers, "Bg1", PART_1);
    addRow(*layers, "Bg2", PART_2);
    graphic = std::move(layers);
    type = ObjectTypes::BG;
}

void BgObject::update(double) {
    // The offset wraps after one tile, where the picture repeats. With a part of 0.2 and tiles of
    // 300, a target of 2000 gives 400, which wraps to x = -100.
    for (const Row& row : rows_)
        row.tiles->x = -std::fmod(RacesData::TARGET_X * row.part, row.tileWidth);
}

void BgObject::addRow(Sprite& layers, std::string_view key, double part) {
    const AssetsStorage& assets = AssetsStorage::instance();
    const TexturePtr texture = assets.findByKey(key, AssetsStorage::THEME);
    if (!texture)
        return;

    const Row& row = rows_.emplace_back(Row{layers.add<Sprite>(), SCALE * texture->width(), part});
    row.tiles->y = -SCALE * assets.pivots[key].y;
    // The extra tile covers the right edge while the row is shifted left by up to a tile. A stage
    // of 1000 with tiles of 300 needs 4 + 1.
    const int count = static_cast<int>(std::ceil(GameConfig::GAME_W / row.tileWidth)) + 1;
    for (int i = 0; i < count; ++i) {
        const auto tile = row.tiles->add<Image>(texture);
        tile->x = i * row.tileWidth;
        tile->setScale(SCALE);
        // Must follow `setScale`, which would otherwise undo the overlap.
        tile->setWidth(row.tileWidth + OVERLAP);
    }
}

} // namespace vrombo
