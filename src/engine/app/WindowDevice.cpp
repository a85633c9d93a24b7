/*
 * Plays the game in an SDL window. Each pass of run() schedules a frame, sleeps until it is due,
 * turns the waiting events into the base device's touch, key and activation calls, updates, and
 * draws if there is time. With the display stopped it idles between events and draws only when the
 * window needs its picture again. Mouse and fingers both reach the stage through toStage().
 */
#include "engine/app/WindowDevice.h"

#include "base/Log.h"
#include "engine/app/FramePacer.h"
#include "engine/app/Screen.h"
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace vrombo {
namespace {

constexpr int MOUSE_TOUCH = 0;
/// How long a stopped display sleeps when nothing happens.
constexpr int IDLE_WAIT = 200; // ms

std::unique_ptr<Screen> openScreen(const DeviceOptions& options) {
    return std::make_unique<Screen>(options.fullscreen ? Screen::Kind::Fullscreen : Screen::Kind::Window, options.size);
}

// The window may not get the size that was asked for, so the device is given the drawable's real
// pixels.
DeviceOptions sizedTo(const Screen& screen, DeviceOptions options) {
    options.size = screen.size();
    return options;
}

std::optional<unsigned> keyCode(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return keys::BACK;
    case SDLK_BACKSPACE: return keys::BACKSPACE;
    case SDLK_TAB: return keys::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keys::ENTER;
    case SDLK_SPACE: return keys::SPACE;
    case SDLK_LEFT: return keys::LEFT;
    case SDLK_UP: return keys::UP;
    case SDLK_RIGHT: return keys::RIGHT;
    case SDLK_DOWN: return keys::DOWN;
    default: break;
    }
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return key.sym;
    // SDL's letters are lower case: 'w' is 119, so 65 + (119 - 97) = 87.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    // A Cyrillic letter on the W key has scancode 26, so 65 + (26 - 4) = 87. Punctuation on a
    // letter's place is below SDLK_DELETE and stays without a code.
    if (key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z)
        return 'A' + (key.scancode - SDL_SCANCODE_A); // a layout without Latin letters: go by the key's place
    return std::nullopt;
}

} // namespace

// The base class needs the window's real size, yet is built before screen_; so the window is
// opened first and handed on as an argument.
WindowDevice::WindowDevice(const DeviceOptions& options) : WindowDevice(options, openScreen(options)) {}

WindowDevice::WindowDevice(const DeviceOptions& options, std::unique_ptr<Screen> screen)
    : Device(sizedTo(*screen, options)), screen_(std::move(screen)) {
    SDL_StopTextInput(); // or a held letter may bring up an accent menu
    chooseSwapInterval();
    audio().openSpeaker();
}

WindowDevice::~WindowDevice() {
    shutDown();
}

void WindowDevice::run() {
    FramePacer pacer(1.0 / FRAME_RATE, secondsSinceLaunch());
    while (!exitRequested()) {
        // Normally one period. After a stall of half a second the lag is over 0.1 s, so the beat
        // starts afresh from now and the update gets 0.25 s.
        const double seconds = pacer.nextFrame(secondsSinceLaunch());
        waitUntil(pacer.due());
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        update(seconds);
        if (displayRunning() ? pacer.shouldDraw(secondsSinceLaunch()) : exposed_)
            present();
        endFrame();

        if (!displayRunning() && !exitRequested()) {
            // Given no place to put it, SDL leaves the event in the queue for the next pass to
            // poll.
            SDL_WaitEventTimeout(nullptr, IDLE_WAIT);
            // The wait can exceed the pacer's allowed lag; a new pacer keeps it from being counted
            // as game time.
            pacer = FramePacer(1.0 / FRAME_RATE, secondsSinceLaunch());
        }
    }
    handleExit();
}

std::int64_t WindowDevice::milliseconds() const {
    return static_cast<std::int64_t>(secondsSinceLaunch() * 1000);
}

void WindowDevice::setKeepAwake(bool keepAwake) {
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void WindowDevice::preload(Surface& surface) {
    screen_->renderer().upload(surface);
}

Bitmap WindowDevice::capture(DisplayObject& object, Vec2 origin) {
    return screen_->capture(object, origin);
}

void WindowDevice::launchUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        logError("WindowDevice::launchUrl>>cannot open {}: {}", url, SDL_GetError());
}

double WindowDevice::secondsSinceLaunch() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - launch_).count();
}

/// Waiting for the screen prevents tearing, but a screen slower than the game would hold it back.
void WindowDevice::chooseSwapInterval() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(screen_->window()), &mode);
    // One hertz of slack lets in a 59.94 Hz screen reported as 59. An unknown rate is 0 and turns
    // the waiting off, leaving the pace to waitUntil().
    SDL_GL_SetSwapInterval(mode.refresh_rate >= FRAME_RATE - 1 ? 1 : 0);
}

void WindowDevice::waitUntil(double seconds) {
    std::this_thread::sleep_until(launch_ + std::chrono::duration<double>(seconds));
}

void WindowDevice::present() {
    exposed_ = false;
    const PixelSize size = screen_->size();
    const Rect view = viewport(size);
    if (view.empty() || SDL_GetWindowFlags(screen_->window()) & SDL_WINDOW_MINIMIZED)
        return;
    paint(screen_->painter(), view);
    screen_->renderer().draw(screen_->painter().end(), size, view);
    SDL_GL_SwapWindow(screen_->window());
}

void WindowDevice::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: // SDL turns SIGTERM and SIGINT into this
    case SDL_APP_TERMINATING: requestExit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_RENDER_DEVICE_RESET:
        screen_->resetContext();
        // The swap interval belongs to the context, so a new one needs it set again.
        chooseSwapInterval();
        break;
    case SDL_KEYDOWN:
        if (const auto code = keyCode(event.key.keysym); code && !event.key.repeat)
            handleKeyDown(*code);
        break;
    case SDL_KEYUP:
        if (const auto code = keyCode(event.key.keysym))
            handleKeyUp(*code);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            handleMouse(event.button.x, event.button.y,
                        event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended);
        break;
    case SDL_MOUSEMOTION: handleMouse(event.motion.x, event.motion.y, TouchPhase::Moved); break;
    case SDL_FINGERDOWN: handleFinger(event.tfinger, TouchPhase::Began); break;
    case SDL_FINGERMOTION: handleFinger(event.tfinger, TouchPhase::Moved); break;
    case SDL_FINGERUP: handleFinger(event.tfinger, TouchPhase::Ended); break;
    default: break;
    }
}

void WindowDevice::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: handleActivate(); break;
    case SDL_WINDOWEVENT_RESTORED:
        // A window can come back without the focus; activation then waits for FOCUS_GAINED.
        if (SDL_GetWindowFlags(screen_->window()) & SDL_WINDOW_INPUT_FOCUS)
            handleActivate();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        handleDeactivate();
        exposed_ = true; // the window stays in sight, and should show that the game has paused
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: chooseSwapInterval(); break;
    default: break;
    }
}

// A finger keeps its slot in fingers_ until it lifts, and its touch number is the slot's index
// plus one. With touches 1 and 2 down, lifting the first empties its slot; the second stays 2 and
// the next finger becomes 1.
void WindowDevice::handleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return; // a trackpad, which moves the mouse
    auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
    if (slot == fingers_.end() && phase != TouchPhase::Began)
        return;
    if (slot == fingers_.end())
        slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
    if (slot == fingers_.end())
        slot = fingers_.emplace(slot);
    *slot = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
    handleTouch(MOUSE_TOUCH + 1 + static_cast<int>(slot - fingers_.begin()), phase, toStage({event.x, event.y}));
}

// Mouse positions are in window units, which may differ from pixels, so they become fractions
// first. The half aims at the middle of the unit: x = 0 of 800 gives 0.000625.
void WindowDevice::handleMouse(int x, int y, TouchPhase phase) {
    PixelSize window;
    SDL_GetWindowSize(screen_->window(), &window.width, &window.height);
    handleTouch(MOUSE_TOUCH, phase, toStage({(x + 0.5) / window.width, (y + 0.5) / window.height}));
}

// With 1000 pixels across, a view 800 wide starting at 100 and a stage 400 wide, 0.5 gives (500 -
// 100) / 800 * 400 = 200. A point in the left margin comes out negative; nothing is clamped.
Vec2 WindowDevice::toStage(Vec2 inWindow) {
    const PixelSize size = screen_->size();
    const Rect view = viewport(size);
    return {(inWindow.x * size.width - view.x) / view.width * stage().size().x,
            (inWindow.y * size.height - view.y) / view.height * stage().size().y};
}

} // namespace vrombo
