#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

#include <optional>

struct SDL_Window;

namespace vrombo {

class DisplayObject;

/// A window, shown or off screen, with its OpenGL ES 3 context and the means to draw in it.
class Screen {
public:
    enum class Kind { Window, Fullscreen, Offscreen };

    /// Throws if there is no display or no such context.
    Screen(Kind kind, PixelSize size);

    SDL_Window* window() const { return window_.get(); }
    /// In pixels, of which a high-density window has more than its nominal size says.
    PixelSize size() const;

    Painter& painter() { return painter_; }
    Renderer& renderer() { return *renderer_; }

    /// See `Device::capture`.
    Bitmap capture(DisplayObject& object, Vec2 origin);

    /// Replaces the context, after the system has taken it away.
    void resetContext();

private:
    /// SDL's video subsystem, started for as long as this lives.
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::optional<Renderer> renderer_;
    Painter painter_;
};

} // namespace vrombo
