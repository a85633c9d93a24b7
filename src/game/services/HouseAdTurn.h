#pragma once

#include "base/Scope.h"

namespace vrombo {

struct HouseAdvertVO;

/// The house ad of one menu entry. It takes the next ad (waiting for the list if need be), downloads its picture and
/// opens it, at most once, when both the picture and the menu are there. Destroy it as soon as the menu is leaving.
class HouseAdTurn {
public:
    HouseAdTurn();

    /// The menu's own screen is up.
    void menuIsReady();

private:
    bool takeAd();
    void openWhenReady();

    HouseAdvertVO* adVO_ = nullptr;
    bool pictureReady_ = false;
    bool menuReady_ = false;
    Scope scope_;
};

} // namespace vrombo
