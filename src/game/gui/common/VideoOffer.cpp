/*
 * Offers a star for a video when one is available and reports otherwise. The answer is tied to the
 * screen's scope, and a no closes the dialog without calling `onYes`.
 */
#include "game/gui/common/VideoOffer.h"

#include "game/gui/common/Dialog.h"
#include "game/services/AdColonyManager.h"

namespace vrombo {

void offerVideo(Sprite& screen, std::function<void()> onYes) {
    if (!AdColonyManager::instance().isAdAvailable()) {
        reportNoVideo(screen);
        return;
    }
    const Callback<bool> answer(screen.scope(), [onYes = std::move(onYes)](bool yes) {
        if (yes)
            onYes();
    });
    Dialog::open<YesNoPopup>(screen, "Watch video and get 1 Star", answer, true);
}

void reportNoVideo(Sprite& screen) {
    Dialog::open<InfoPopup>(screen, "No video ad available");
}

} // namespace vrombo
