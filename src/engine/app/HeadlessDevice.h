#pragma once

#include "engine/app/Device.h"

namespace vrombo {

class Screen;

/// A device for tests and tools: the caller moves its time and gives its input, and it runs the same way every time.
/// Until it is asked to draw it has no GL context, starts no thread and decodes no picture, so it is safe to fork.
class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(DeviceOptions options = {});
    ~HeadlessDevice() override;

    /// Runs frames of a sixtieth of a second, without drawing. After a request to exit it runs none.
    void step(int frames = 1);
    /// Runs the frames that fill `seconds`.
    void advance(double seconds);

    /// Input takes effect at once. Positions are on the stage.
    void touchBegin(Vec2 position, int id = 0) { handleTouch(id, TouchPhase::Began, position); }
    void touchMove(Vec2 position, int id = 0) { handleTouch(id, TouchPhase::Moved, position); }
    void touchEnd(Vec2 position, int id = 0) { handleTouch(id, TouchPhase::Ended, position); }
    void pressKey(unsigned code) { handleKeyDown(code); }
    void releaseKey(unsigned code) { handleKeyUp(code); }
    /// Down, a frame, up.
    void tap(Vec2 position, int id = 0);
    void tapKey(unsigned code);

    void activate() { handleActivate(); }
    void deactivate() { handleDeactivate(); }

    /// Draws the present state off screen and waits until that is done. Throws if there is no OpenGL ES 3.
    void draw();
    /// Of the last `draw`.
    int drawCalls() const { return drawCalls_; }
    /// Draws, and reads the pixels back.
    Bitmap screenshot();
    void saveScreenshot(const std::filesystem::path& png);
    Bitmap capture(DisplayObject& object, Vec2 origin) override;
    /// From now on moves every picture to the GPU as it is loaded, as a real device does, instead of when first drawn.
    void startPreloading() { preloading_ = true; }
    /// Takes the GL context away with all that it holds, as a phone may.
    void loseContext();

    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    bool keptAwake() const { return keptAwake_; }

    std::int64_t milliseconds() const override { return frames_ * 1000 / FRAME_RATE; }
    void setKeepAwake(bool keepAwake) override { keptAwake_ = keepAwake; }
    void preload(Surface& surface) override;

private:
    void launchUrl(const std::string& url) override { openedUrls_.push_back(url); }
    Screen& screen();

    std::unique_ptr<Screen> screen_;
    std::int64_t frames_ = 0;
    int drawCalls_ = 0;
    std::vector<std::string> openedUrls_;
    bool keptAwake_ = false;
    bool preloading_ = false;
};

} // namespace vrombo
