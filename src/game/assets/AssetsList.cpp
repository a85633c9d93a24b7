/*
 * Spells out which files make up each asset set and turns them into paths. Each public function
 * describes its set as a Contents, and pathsIn expands that under the art type's folder. Nothing
 * is loaded or checked for existence here; the result is just a list of strings for a loader to
 * queue.
 */
#include "game/assets/AssetsList.h"

#include "game/data/GameConfig.h"
#include "game/data/LevelRecord.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

namespace vrombo::AssetsList {

namespace {

struct Contents {
    /// Each stands for its ".png", ".xml" and ".data".
    std::vector<std::string> atlases;
    // Views, so the text must outlive the Contents; the lists below use string literals.
    std::vector<std::string_view> files;
};

std::vector<std::string> pathsIn(std::string_view folder, const Contents& contents) {
    std::vector<std::string> paths;
    // Atlas "gui" in folder "gui" becomes gui/gui.png, gui/gui.xml and gui/gui.data below the art
    // type; plain files follow and keep their own extension.
    for (const std::string& atlas : contents.atlases)
        for (const std::string_view extension : {"png", "xml", "data"})
            paths.push_back(fmt::format("{}/{}/{}.{}", GameConfig::artType, folder, atlas, extension));
    for (const std::string_view file : contents.files)
        paths.push_back(fmt::format("{}/{}/{}", GameConfig::artType, folder, file));
    return paths;
}

} // namespace

std::vector<std::string> gui() {
    return pathsIn("gui", {{"gui"}, {"close.png"}});
}

std::vector<std::string> universal() {
    return pathsIn(
        "un", {{"un", "ingame"}, {"objects.geom",    "vura_duvov_head.pex", "finish.png",           "line_chain.png",
                                  "line_ivy.png",    "line_metal.png",      "line_metal_g.png",     "line_rivet.png",
                                  "line_rope.png",   "line_saw.png",        "line_stone_shape.png", "line_wood.png",
                                  "line_wood_g.png", "line_wood_shape.png", "pillar_metal.png",     "pillar_wood.png",
                                  "tile_rivet.png",  "tile_rivet_bg.png",   "tile_saw.png",         "tile_stone.png",
                                  "tile_wood.png"}});
}

std::vector<std::string> theme(int id) {
    static const std::array<Contents, LevelSettings::THEME_COUNT> THEMES{{
        {{"theme0"}, {"line.png", "line_bg.png", "line_beach.png", "tile.png", "tile_bg.png"}},
        {{"theme1"},
         {"line.png", "line_bg.png", "tile.png", "tile_bg.png", "line_top.png", "line_top1.png", "line_spike.png"}},
        {{"theme2"}, {"line.png", "tile.png", "line_top.png"}},
        {{"theme3"}, {"line.png", "tile.png", "line_spike.png"}},
        {{},
         {"Bg0.jpg", "line_bg.png", "tile.jpg", "tile_bg.jpg", "line_top.png", "line_spike.png", "line_shape.png",
          "tile_shape.jpg", "line_shape1.png", "tile_shape1.jpg", "line_shape2.png", "tile_shape2.jpg"}},
        {{"theme5"}, {"line.png", "line_bg.png", "tile.png", "tile_bg.png", "line_top.png", "line_spike.png"}},
    }};
    // The id is both folder name and index, so themes can reuse names such as "tile.png". An id
    // outside the table makes at() throw. Theme 4 has no atlas and yields only its single files.
    return pathsIn(std::to_string(id), THEMES.at(id));
}

std::vector<std::string> bike(int skin) {
    // Skin 3 gives the three bike3 files plus bike.geom, which the skins share.
    return pathsIn("bike", {{fmt::format("bike{}", skin)}, {"bike.geom"}});
}

} // namespace vrombo::AssetsList
