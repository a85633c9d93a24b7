/*
 * Drives the frame, the input and the lifetime that every kind of device shares. A derived device
 * calls update, paint and endFrame in that order, and feeds touches and keys through the handlers,
 * which pass them to the overlay or the stage. A stopped display cuts both trees off, while
 * services, polling and the device's own key signal go on. The single instance registers itself in
 * a static pointer, and shutDown empties the trees while that pointer is still set.
 */
#include "engine/app/Device.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/app/Services.h"
#include "engine/render/Painter.h"

#include <algorithm>

namespace vrombo {
namespace {

Device* theDevice = nullptr;

Vec2 toVec2(PixelSize size) {
    return {static_cast<double>(size.width), static_cast<double>(size.height)};
}

bool isWebOrStoreAddress(std::string_view url) {
    // Taking unsigned char keeps UTF-8 bytes, which may be negative as plain char, from counting
    // as control characters.
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
    return printable && (url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://"));
}

} // namespace

Device& device() {
    if (!theDevice)
        throw Error("there is no device");
    return *theDevice;
}

bool hasDevice() {
    return theDevice != nullptr;
}

Device::Device(DeviceOptions options)
    : options_(std::move(options)), random_(options_.seed), services_(std::make_unique<Services>(options_)),
      stage_(std::make_shared<Stage>(toVec2(options_.size))), overlay_(std::make_shared<Stage>(toVec2(options_.size))) {
    // Throwing here leaves the first device registered, because the destructor doesn't run for an
    // object whose constructor failed.
    if (theDevice)
        throw Error("there is a device already");
    theDevice = this;
    clock_.add(services_->tweens);
}

Device::~Device() {
    // Runs before the members are destroyed, so hasDevice() is already false while they go.
    theDevice = nullptr;
}

void Device::shutDown() {
    // Exit listeners run and the stores are flushed while both trees are still whole. The
    // graveyard is cleared last, to take along whatever the steps before put in it.
    handleExit();
    overlay_->removeChildren();
    stage_->removeChildren();
    clock_.purge();
    graveyard_.clear();
}

std::string Device::applicationVersion() {
    return VROMBO_VERSION;
}

Tweener& Device::tweens() {
    return services_->tweens;
}

Audio& Device::audio() {
    return services_->audio;
}

LocalStores& Device::stores() {
    return services_->stores;
}

Http& Device::http() {
    return services_->http;
}

Bridges& Device::bridges() {
    return services_->bridges;
}

void Device::stopDisplay() {
    // Must precede the flag: handleKeyUp tells the stage only while the display runs.
    releaseInput();
    displayRunning_ = false;
}

void Device::openUrl(const std::string& url) {
    if (isWebOrStoreAddress(url)) {
        logDebug("Device::openUrl>>{}", url);
        launchUrl(url);
    } else {
        logError("Device::openUrl>>not a web or store address: \"{}\"", url);
    }
}

void Device::update(double seconds) {
    services_->poll(seconds);
    polled.dispatch(seconds);
    // Tested after `polled`, so a listener that stops or starts the display takes effect within
    // this frame.
    if (!displayRunning_)
        return;
    clock_.advanceTime(seconds);
    enterFrame.dispatch(seconds);
}

void Device::endFrame() {
    graveyard_.clear();
}

void Device::paint(Painter& painter, const Rect& viewport) {
    painter.begin(viewport);
    for (Stage* tree : {stage_.get(), overlay_.get()}) {
        painter.showStage(tree->size());
        tree->render(painter);
    }
}

Rect Device::viewport(PixelSize targetSize) const {
    const Vec2 target = toVec2(targetSize);
    const Vec2 logical = stage_->size();
    // The smaller ratio makes the whole stage fit. A 1280x720 stage on 1000x700 gets 0.78125: the
    // height 562.5 rounds to 563, and the bars leave the top at 68. On 1000x563 the spare 0.5 is
    // less than one logical pixel, so the full height is used.
    const double scale = std::min(target.x / logical.x, target.y / logical.y);
    // A stage is a whole number of logical pixels wide; a bar thinner than one of them is not worth showing.
    const auto fit = [scale](double room, double length) {
        return room - length * scale < scale ? room : std::round(length * scale);
    };
    const Vec2 size{fit(target.x, logical.x), fit(target.y, logical.y)};
    return {std::floor((target.x - size.x) / 2), std::floor((target.y - size.y) / 2), size.x, size.y};
}

void Device::handleTouch(int id, TouchPhase phase, Vec2 stagePosition) {
    if (!displayRunning_)
        return;
    // The trees have different units. With a 640x360 stage and a 1280x720 overlay, (100, 50)
    // becomes (200, 100).
    const Vec2 overlayPosition{stagePosition.x * overlay_->size().x / stage_->size().x,
                               stagePosition.y * overlay_->size().y / stage_->size().y};
    switch (phase) {
    case TouchPhase::Began:
        if (overlay_->hitTest(overlayPosition))
            overlayTouches_.begin(*overlay_, id, overlayPosition);
        else if (Rect{0, 0, stage_->size().x, stage_->size().y}.contains(stagePosition))
            stageTouches_.begin(*stage_, id, stagePosition);
        break;
    case TouchPhase::Moved:
        // Both routers are told, since nothing here records which tree took the touch.
        overlayTouches_.move(id, overlayPosition);
        stageTouches_.move(id, stagePosition);
        break;
    case TouchPhase::Ended:
        overlayTouches_.end(id, overlayPosition);
        stageTouches_.end(id, stagePosition);
        break;
    }
}

void Device::handleKeyDown(unsigned code) {
    // A key that is already held is ignored, so a repeating key counts as one press until its
    // release.
    if (std::ranges::count(heldKeys_, code) > 0)
        return;
    heldKeys_.push_back(code);
    KeyEvent event{code};
    keyDown.dispatch(event);
    if (!event.stopped && displayRunning_)
        stage_->keyDown.dispatch(event);
    // Outside the display check, so Back can also end the application while the display is
    // stopped.
    if (code == keys::BACK && !event.defaultPrevented)
        requestExit();
}

void Device::handleKeyUp(unsigned code) {
    KeyEvent event{code};
    // The erase comes first in the condition, so the key is forgotten even while the display is
    // stopped. A release without a press reaches nobody.
    if (std::erase(heldKeys_, code) > 0 && displayRunning_)
        stage_->keyUp.dispatch(event);
}

void Device::releaseInput() {
    overlayTouches_.cancelAll();
    stageTouches_.cancelAll();
    // handleKeyUp erases the code from this very list, which ends the loop and rules out iterating
    // over it.
    while (!heldKeys_.empty())
        handleKeyUp(heldKeys_.back());
}

void Device::handleActivate() {
    activated.dispatch();
}

void Device::handleDeactivate() {
    releaseInput();
    deactivated.dispatch();
    stores().flushAll(); // a phone may end an application in the background without another word
}

void Device::handleExit() {
    // The flag is set before the dispatch, so an exit listener that leads back here, or a later
    // shutDown, doesn't send the signal again.
    if (std::exchange(exited_, true))
        return;
    exiting.dispatch();
    stores().flushAll();
}

} // namespace vrombo
