/*
 * Runs the curtain that covers loading. fadeIn() puts it on the stage, stores the handler and
 * fires it once the curtain is opaque; hide() drops the handler and fades out. A pending route
 * makes show() and hide() return without effect.
 */
#include "game/gui/common/SmallPreloader.h"

#include "base/Math.h"
#include "engine/display/Stage.h"
#include "engine/tween/Tween.h"
#include "framework/gamecore/StageUtil.h"
#include "game/gui/common/ScreenArt.h"
#include "game/gui/common/SmallBike.h"
#include "game/gui/common/Widgets.h"

namespace vrombo {

namespace {

constexpr double FADE_TIME = 0.25; // s
constexpr double WHEEL_SPEED = PI; // rad/s

} // namespace

SmallPreloader& SmallPreloader::instance() {
    static const auto curtain = std::make_shared<SmallPreloader>();
    return *curtain;
}

SmallPreloader::SmallPreloader() {
    setPosition(stageCenter());
    addCover(*this);
    bike_ = add<SmallBike>();
    addText(*this, ScreenArt::gui()["txt"], "Loading...", titleText(28));
    onEnterFrame(scope(), [this](double seconds) {
        // Scaling by the frame's time keeps the speed independent of the frame rate: a frame of
        // 1/60 s turns the wheels by about 0.052 rad.
        if (spinning_)
            bike_->turnWheels(WHEEL_SPEED * seconds);
    });
}

void SmallPreloader::show(const Scope& owner, std::function<void()> showHandler) {
    if (!routePending())
        fadeIn({owner, std::move(showHandler)}, false);
}

void SmallPreloader::showForRoute(const Scope& owner, std::function<void()> route) {
    fadeIn({owner, std::move(route)}, true);
}

void SmallPreloader::hide() {
    if (routePending())
        return;
    handler_ = {};
    spinning_ = false;
    fadeTo(0, [this] { removeFromParent(); });
}

void SmallPreloader::fadeIn(Callback<> handler, bool forRoute) {
    // Only a curtain that is off the stage starts from 0. One caught at 0.4 while fading out goes
    // on from 0.4.
    if (!parent()) {
        alpha = 0;
        StageUtil::stage->addChild(shared_from_this());
    }
    handler_ = std::move(handler);
    forRoute_ = forRoute;
    spinning_ = true;
    fadeTo(1, [this] { handler_.fire(); });
}

void SmallPreloader::fadeTo(double opacity, std::function<void()> then) {
    // Without this, a fade-out under way could still finish and remove a curtain that has just
    // been called back.
    killTweensOf(*this);
    tween(*this, FADE_TIME).alpha(opacity).ease(Ease::linear).onComplete(scope(), std::move(then));
}

} // namespace vrombo
