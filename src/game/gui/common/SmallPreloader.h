#pragma once

#include "engine/display/Sprite.h"

namespace vrombo {

class SmallBike;

/// The loading curtain. While it is on the stage, fading or not, it takes every touch.
class SmallPreloader : public Sprite {
public:
    /// Needs the GUI set.
    static SmallPreloader& instance();
    SmallPreloader();

    /// Fades in and then calls `showHandler`, unless another `show` or a `hide` comes first.
    void show(const Scope& owner, std::function<void()> showHandler);

    /// The same for a change of screen. Until `route` has run, `show` and `hide` do nothing, so that no load that ends
    /// meanwhile can call the change off; only another route takes its place.
    void showForRoute(const Scope& owner, std::function<void()> route);

    /// Fades out and leaves the stage.
    void hide();

private:
    bool routePending() const { return forRoute_ && handler_; }
    void fadeIn(Callback<> handler, bool forRoute);
    void fadeTo(double opacity, std::function<void()> then);

    std::shared_ptr<SmallBike> bike_;
    Callback<> handler_;
    bool forRoute_ = false;
    bool spinning_ = false;
};

} // namespace vrombo
