/*
 * Runs the game on a clock made of counted frames: step() moves the count and the update together,
 * and the helpers for time, taps and keys build on it. The screen is created by the first call
 * that needs it: a drawing, a capture or, once switched on, a preload.
 */
#include "engine/app/HeadlessDevice.h"

#include "engine/app/Screen.h"

namespace vrombo {

HeadlessDevice::HeadlessDevice(DeviceOptions options) : Device(std::move(options)) {}

// Done here while screen_ and this class's overrides still exist; in the base destructor both
// would be gone.
HeadlessDevice::~HeadlessDevice() {
    shutDown();
}

void HeadlessDevice::step(int frames) {
    for (int i = 0; i < frames && !exitRequested(); ++i) {
        // Counted first, so that milliseconds() already tells this frame's time during the update.
        ++frames_;
        update(1.0 / FRAME_RATE);
        endFrame();
    }
    if (exitRequested())
        handleExit();
}

void HeadlessDevice::advance(double seconds) {
    // The small subtraction stops rounding from adding a frame: 0.5 s is 30 frames, 0.51 s is 30.6
    // and so 31.
    step(static_cast<int>(std::ceil(seconds * FRAME_RATE - 1e-6)));
}

void HeadlessDevice::tap(Vec2 position, int id) {
    touchBegin(position, id);
    step();
    touchEnd(position, id);
}

void HeadlessDevice::tapKey(unsigned code) {
    pressKey(code);
    step();
    releaseKey(code);
}

void HeadlessDevice::draw() {
    const Rect view = viewport(screenSize());
    paint(screen().painter(), view);
    const DrawList& list = screen().painter().end();
    drawCalls_ = static_cast<int>(list.batches.size());
    screen().renderer().draw(list, screenSize(), view);
    screen().renderer().finish();
}

Bitmap HeadlessDevice::screenshot() {
    draw();
    return screen().renderer().readPixels(screenSize());
}

void HeadlessDevice::saveScreenshot(const std::filesystem::path& png) {
    savePng(screenshot(), png);
}

Bitmap HeadlessDevice::capture(DisplayObject& object, Vec2 origin) {
    return screen().capture(object, origin);
}

void HeadlessDevice::loseContext() {
    if (screen_)
        screen_->resetContext();
}

void HeadlessDevice::preload(Surface& surface) {
    if (preloading_)
        screen().renderer().upload(surface);
}

Screen& HeadlessDevice::screen() {
    if (!screen_)
        screen_ = std::make_unique<Screen>(Screen::Kind::Offscreen, screenSize());
    return *screen_;
}

} // namespace vrombo
