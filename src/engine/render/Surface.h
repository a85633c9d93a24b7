#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

namespace vrombo {

/// The pixels behind one or more textures. It keeps no bitmap, only the way to get one, which a renderer takes when it
/// first needs the pixels and again after a lost context.
class Surface {
public:
    using Source = std::function<void(const StripSink&)>;

    Surface(PixelSize size, Source source) : size_(size), source_(std::move(source)) { ++liveCount_; }
    /// For a picture that comes in one piece.
    Surface(PixelSize size, std::function<Bitmap()> load)
        : Surface(size, [load = std::move(load)](const StripSink& sink) {
              Bitmap whole = load();
              sink(whole, 0);
          }) {}
    ~Surface() { --liveCount_; }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// How many there are, on the GPU or not.
    static std::size_t liveCount() { return liveCount_; }

    PixelSize size() const { return size_; }

    /// Tells the renderer that loading would now give other pixels.
    void invalidate() { upload_.reset(); }

private:
    friend class Renderer;
    class Upload;

    static inline std::size_t liveCount_ = 0;

    PixelSize size_;
    Source source_;
    std::shared_ptr<Upload> upload_;
};

} // namespace vrombo
