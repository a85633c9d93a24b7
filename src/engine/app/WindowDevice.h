#pragma once

#include "engine/app/Device.h"

#include <chrono>

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace vrombo {

class Screen;

/// The real thing: a window, the system's clock and the player's hands. The mouse is touch 0, Escape is the Back key,
/// and losing the focus is deactivation.
class WindowDevice : public Device {
public:
    /// Throws if there is no display or no OpenGL ES 3.
    explicit WindowDevice(const DeviceOptions& options);
    ~WindowDevice() override;

    /// Runs frames until the application ends: by request, by the Back key, by the window's close button, or by SIGTERM
    /// or SIGINT.
    void run();

    std::int64_t milliseconds() const override;
    void setKeepAwake(bool keepAwake) override;
    void preload(Surface& surface) override;
    Bitmap capture(DisplayObject& object, Vec2 origin) override;

private:
    WindowDevice(const DeviceOptions& options, std::unique_ptr<Screen> screen);

    void launchUrl(const std::string& url) override;

    double secondsSinceLaunch() const;
    void chooseSwapInterval();
    void waitUntil(double seconds);
    void present();

    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event, TouchPhase phase);
    void handleMouse(int x, int y, TouchPhase phase);
    /// From fractions of the window's size.
    Vec2 toStage(Vec2 inWindow);

    std::unique_ptr<Screen> screen_;
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
    std::vector<std::optional<std::int64_t>> fingers_; ///< the system's id of touch 1, 2 and so on
    bool exposed_ = false; ///< the window needs its picture again, even with the display stopped
};

} // namespace vrombo
