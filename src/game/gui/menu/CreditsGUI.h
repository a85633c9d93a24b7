#pragma once

#include "game/gui/common/ScreenSet.h"

namespace vrombo {

/// The credits, an overlay of the menu. It loads its art behind the curtain and is empty until then.
class CreditsGUI : public Sprite {
public:
    CreditsGUI();

    /// The player is leaving and the curtain covers the screen; it is the opener's to hide.
    Signal<> close;

private:
    void onDispose() override;

    void load();
    void addBackground();
    void addPartner(const ScreenArt& art);
    void addLinks(const ScreenArt& art);
    void addPrivacyLink(const ScreenArt& art);
    void addRoles(const ScreenArt& art);
    void link(Button& button, const std::string& url);
    void leave();

    ScreenSet assets_;
};

} // namespace vrombo
