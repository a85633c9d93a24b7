#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>

namespace vrombo {

/// The pixels behind one or more textures. It keeps no bitmap, only the way to get one, which a renderer takes when it
/// first needs the pixels and again after a lost context.
class Surface {
public:
    Surface(PixelSize size, std::function<Bitmap()> load) : size_(size), load_(std::move(load)) { ++liveCount_; }
    ~Surface() { --liveCount_; }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    /// How many there are, on the GPU or not.
    static std::size_t liveCount() { return liveCount_; }

    PixelSize size() const { return size_; }
    Bitmap load() const { return load_(); }

    /// Tells the renderer that loading would now give other pixels.
    void invalidate() { upload_.reset(); }

private:
    friend class Renderer;
    class Upload;

    static inline std::size_t liveCount_ = 0;

    PixelSize size_;
    std::function<Bitmap()> load_;
    std::shared_ptr<Upload> upload_;
};

} // namespace vrombo
