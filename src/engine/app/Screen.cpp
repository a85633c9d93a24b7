#include "engine/app/Screen.h"

#include "base/Error.h"
#include "engine/display/DisplayObject.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vrombo {
namespace {

SDL_Window* openWindow(Screen::Kind kind, PixelSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (SDL_DisplayMode desktop; kind == Screen::Kind::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = {desktop.w, desktop.h}; // the game lays itself out before the window manager has had its say
    }
    SDL_Window* window =
        SDL_CreateWindow("Vrombo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window)
        throw Error("cannot open an OpenGL ES 3 window: {}", SDL_GetError());
    return window;
}

/// Whether a video driver was asked for. Some shells and service managers leave the variable set but empty, which
/// asks for none.
bool videoDriverChosen() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return chosen && *chosen;
}

/// SDL falls back on drivers that show nothing, which only someone who asked for one can want.
bool fellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !videoDriverChosen();
}

/// Takes references that are never given back. An unloaded driver leaves its own tables behind, which a leak checker
/// would lay at our door.
void keepDriverLoaded() {
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_GL_LoadLibrary(nullptr);
}

/// Left to itself, the C library keeps the memory of freed pictures for the rest of the run.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 1 << 20; // bytes
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

} // namespace

Screen::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody would read the quit event
    }
#ifdef __LINUX__
    // Wayland cannot work without it, and would say so on the terminal.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !videoDriverChosen())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_OVERRIDE);
#endif
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("there is no display to open a window on: {}", SDL_GetError());
    if (fellBackOnInvisibleDriver()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("there is no display to open a window on");
    }
    if (kind == Kind::Offscreen)
        keepDriverLoaded();
}

Screen::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Screen::Screen(Kind kind, PixelSize size)
    : video_(kind), window_(openWindow(kind, size), SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    returnLargeBlocksToTheSystem();
    resetContext();
}

PixelSize Screen::size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window(), &size.width, &size.height);
    return size;
}

Bitmap Screen::capture(DisplayObject& object, Vec2 origin) {
    const PixelSize target = size();
    const Rect whole{0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
    painter_.begin(whole);
    const Painter::Nested shift(painter_, Transform::translation(-origin));
    object.render(painter_);
    renderer_->draw(painter_.end(), target, whole);
    return renderer_->readPixels(target);
}

void Screen::resetContext() {
    renderer_.reset();
    context_.reset();
    context_.reset(SDL_GL_CreateContext(window()));
    if (!context_)
        throw Error("the graphics driver offers no OpenGL ES 3 context: {}", SDL_GetError());
    renderer_.emplace();
}

} // namespace vrombo
