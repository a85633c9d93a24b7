#pragma once

#include "engine/assets/AssetManager.h"
#include "game/gui/common/ScreenArt.h"

namespace vrombo {

/// The art that one screen loads for itself.
class ScreenSet {
public:
    ScreenSet();

    /// Queues files of a folder of the art in use. A ".data" file among them gives the set its pivots and layout.
    void enqueue(std::string_view folder, std::initializer_list<std::string_view> files);

    /// Calls `build` when all has arrived, unless `owner` has ended or the set is disposed by then. A screen does
    /// without a single picture; when it cannot be built, the frame ends in an Error that names the file at fault.
    void load(const Scope& owner, std::function<void(const ScreenArt&)> build);

    /// Abandons a load and lets go of the art; pictures on show keep theirs.
    void dispose();

private:
    AssetManager assets_;
    std::string layoutName_;
};

} // namespace vrombo
