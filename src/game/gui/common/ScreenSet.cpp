/*
 * Loads the files of one screen and hands them to a builder as a ScreenArt. enqueue() notes the
 * name of the ".data" file, and load() uses it, once the assets have arrived, to take the pivots
 * and the layout.
 */
#include "game/gui/common/ScreenSet.h"

#include "game/data/ErrorContext.h"
#include "game/data/GameConfig.h"

#include <fmt/core.h>

namespace vrombo {

ScreenSet::ScreenSet() : assets_(GameConfig::scaleFactor) {}

void ScreenSet::enqueue(std::string_view folder, std::initializer_list<std::string_view> files) {
    assets_.enqueue(fmt::format("./{}/{}/", GameConfig::artType, folder), files);
    for (const std::string_view file : files)
        if (file.ends_with(".data"))
            layoutName_ = assetName(file);
}

void ScreenSet::load(const Scope& owner, std::function<void(const ScreenArt&)> build) {
    assets_.load(owner, [this, build = std::move(build)] {
        const auto buildScreen = [&] {
            if (!layoutName_.empty() && !assets_.getTextureAtlas(layoutName_))
                throw Error("the screen would have no buttons");
            // The ScreenArt refers to these local tables, so it is valid only until `build`
            // returns.
            const LayoutData data = layoutName_.empty() ? LayoutData{} : LayoutData::take(assets_, layoutName_);
            build(ScreenArt(assets_, data.pivots, data.layout));
        };
        // Failed files do not stop the building; the first of them merely becomes the context of
        // an Error thrown on the way.
        if (assets_.failures().empty())
            buildScreen();
        else
            within(std::string(assets_.failures().front()), buildScreen);
    });
}

void ScreenSet::dispose() {
    assets_.dispose();
    layoutName_.clear();
}

} // namespace vrombo
