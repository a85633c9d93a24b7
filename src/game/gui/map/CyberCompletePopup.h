#pragma once

#include "game/gui/common/Dialog.h"
#include "game/gui/common/ScreenSet.h"

namespace vrombo {

/// "YOU WIN!": offers the cyber bike once its gears are earned. It is made of the cyber map's art, and only dims the
/// screen until that has loaded.
class CyberCompletePopup : public Dialog {
public:
    /// `callback` runs on either answer.
    explicit CyberCompletePopup(Callback<> callback);

private:
    void onDispose() override;
    void addControls(const ScreenArt& art);

    Callback<> callback_;
    ScreenSet assets_;
};

} // namespace vrombo
