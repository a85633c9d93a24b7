#pragma once

#include "base/Rect.h"
#include "engine/render/DrawList.h"

#include <memory>

namespace vrombo {

/// Sends draw lists to OpenGL ES 3. It needs a current context for as long as it lives and leaves its objects to die
/// with that context; the next renderer uploads every surface afresh.
class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Moves a surface's pixels to the GPU unless they are there. Throws if they cannot be loaded.
    void upload(Surface& surface);

    /// Clears a target of `targetSize` to black and draws inside `viewport`. A surface that cannot be loaded is logged
    /// once and left out.
    void draw(const DrawList& list, PixelSize targetSize, const Rect& viewport);

    /// Waits until all that was sent has been drawn.
    void finish();
    Bitmap readPixels(PixelSize targetSize);

private:
    struct Program {
        unsigned id = 0;
        int targetSize = 0;
    };

    static Program link(const char* fragmentShader);
    void createBuffers();
    void createSamplers();
    void uploadOrLeaveBlank(Surface& surface);
    void sendQuads(const std::vector<VertexQuad>& quads);
    void drawBatches(std::span<const Batch> batches);
    void select(const Material& material);

    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(); ///< uploads watch it
    Program plain_;
    Program tinted_;
    Program untinted_;
    std::array<unsigned, 3> samplers_{}; ///< by wrap
    unsigned pixelFormat_;
    bool inSoftware_;
    std::size_t indexedQuads_ = 0;
};

} // namespace vrombo
