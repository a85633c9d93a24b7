#pragma once

#include "base/Graveyard.h"
#include "base/Random.h"
#include "base/Signal.h"
#include "engine/app/Keys.h"
#include "engine/display/AnimationClock.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchRouter.h"
#include "engine/render/Bitmap.h"
#include "engine/text/Fonts.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vrombo {

class Audio;
class Http;
class LocalStores;
class Surface;
class Tweener;
struct Bridges;
struct Services;

enum class ServiceMode {
    None,  ///< the device supports no ad or analytics service
    Local, ///< stand-ins that reach no network
};

struct DeviceOptions {
    PixelSize size{1280, 720};
    bool fullscreen = false;
    std::filesystem::path appDir;
    std::filesystem::path saveDir; ///< empty: nothing is kept beyond the run
    ServiceMode services = ServiceMode::None;
    std::uint64_t seed = 1;
};

/// The machine that the game runs on: a `WindowDevice` or a `HeadlessDevice`. One exists at a time, and `device()`
/// reaches it.
///
/// A frame is: input, `polled`, the real-time clock, `enterFrame`, drawing, and last the graveyard.
class Device {
public:
    static constexpr int FRAME_RATE = 60; // frames a second

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    /// The application has come to the front, or has left it. Every held key and touch has ended by the time of
    /// `deactivated`. Either may come twice in a row.
    Signal<> activated;
    Signal<> deactivated;
    /// Sent once, when the application is about to end.
    Signal<> exiting;
    /// Sees a key before the stage does. The Back key ends the application unless a listener prevents that.
    Signal<KeyEvent&> keyDown;
    /// The real time in seconds since the last frame. `polled` goes on, at a slow pace, while the display is stopped.
    Signal<double> polled;
    Signal<double> enterFrame;

    const DeviceOptions& options() const { return options_; }
    const std::filesystem::path& appDir() const { return options_.appDir; }
    static std::string applicationVersion();

    /// The screen in pixels, as it was at launch. A window resized later shows the same stage, scaled to fit.
    PixelSize screenSize() const { return options_.size; }
    /// Hides a phone's system bars and gives the size that this frees. A desktop has none to hide.
    std::optional<PixelSize> enterImmersiveMode() { return std::nullopt; }

    /// The game's display tree. It is as large as the screen until the game sets its logical size.
    Stage& stage() { return *stage_; }
    /// A second tree, measured in screen pixels, that is drawn above the first and is offered touches before it.
    Stage& overlay() { return *overlay_; }

    /// While the display is stopped nothing is drawn, the clock stands, and the trees get neither frames nor input.
    void startDisplay() { displayRunning_ = true; }
    void stopDisplay();
    bool displayRunning() const { return displayRunning_; }

    /// The real-time clock.
    AnimationClock& clock() { return clock_; }
    /// Milliseconds since launch.
    virtual std::int64_t milliseconds() const = 0;

    Tweener& tweens();
    Audio& audio();
    LocalStores& stores();
    Http& http();
    Bridges& bridges();

    Fonts& fonts() { return fonts_; }
    Random& random() { return random_; }
    /// Emptied at the end of every frame.
    Graveyard& graveyard() { return graveyard_; }

    /// Keeps the screen from dimming or locking.
    virtual void setKeepAwake(bool keepAwake) = 0;
    /// Hands a web or store address to the system. Anything but "http://", "https://" and "market://" is refused and
    /// logged, as is a failure.
    void openUrl(const std::string& url);

    /// Ends the application once this frame is over.
    void requestExit() { exitRequested_ = true; }
    bool exitRequested() const { return exitRequested_; }

    /// Lets a device that is sure to draw move a picture to the GPU now, so that no later frame has to.
    virtual void preload(Surface&) {}

    /// A screenful of `object` alone, with its pose, on black: a pixel to a unit and `origin` at the top-left corner.
    virtual Bitmap capture(DisplayObject& object, Vec2 origin) = 0;

protected:
    /// Throws if there is a device already.
    explicit Device(DeviceOptions options);

    /// A frame up to the drawing, and the rest of it.
    void update(double seconds);
    void endFrame();
    /// Paints both trees as a new frame.
    void paint(Painter& painter, const Rect& viewport);
    /// The pixels that the stage covers on a target of this size.
    Rect viewport(PixelSize targetSize) const;

    void handleTouch(int id, TouchPhase phase, Vec2 stagePosition);
    void handleKeyDown(unsigned code);
    void handleKeyUp(unsigned code);
    void handleActivate();
    void handleDeactivate();
    void handleExit();

    /// Ends the application and frees both trees. A device calls it first thing in its destructor, since their objects
    /// may still ask for it.
    void shutDown();

private:
    virtual void launchUrl(const std::string& url) = 0;

    void releaseInput();

    DeviceOptions options_;
    Random random_;
    Fonts fonts_;
    AnimationClock clock_;
    std::unique_ptr<Services> services_;
    Graveyard graveyard_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Stage> overlay_;
    TouchRouter stageTouches_;
    TouchRouter overlayTouches_;
    std::vector<unsigned> heldKeys_;
    bool displayRunning_ = true;
    bool exitRequested_ = false;
    bool exited_ = false;
};

/// Throws if there is none.
Device& device();

/// Statics outlive the device, so what their destructors may run asks first.
bool hasDevice();

} // namespace vrombo
