/*
 * Decides when to ask for a rating and chains the two questions. A no to the first question goes
 * straight to the conclusion; a yes leads to the second, which may open the store page.
 */
#include "game/states/RatePrompt.h"

#include "engine/app/Device.h"
#include "engine/storage/LocalStores.h"
#include "game/data/GameConfig.h"
#include "game/data/Product.h"
#include "game/gui/common/Dialog.h"

namespace vrombo::RatePrompt {

namespace {

// Level 4 is the first that can ask, and not until five minutes after launch.
constexpr int LAST_BEGINNER_LEVEL = 3;
constexpr int MIN_PLAY_TIME = 300'000; // ms since launch

Value& store() {
    return device().stores().open("rate").data();
}

// Any final answer counts, a refusal too: the flag ends the asking in this run, and the stored
// value tells later runs.
void recordAnswer() {
    GameConfig::RATE = false;
    store().set("never", true);
}

} // namespace

bool wasAnswered() {
    return store()["never"].truthy();
}

bool isDue(int raceId) {
    return GameConfig::RATE && raceId > LAST_BEGINNER_LEVEL && device().milliseconds() >= MIN_PLAY_TIME;
}

void ask(Sprite& screen, const Scope& owner, std::function<void()> onDone) {
    const Callback<bool> conclude(owner, [onDone = std::move(onDone)](bool willRate) {
        recordAnswer();
        if (willRate)
            device().openUrl(storePageUrl(Product::instance().storeId));
        onDone();
    });
    const Callback<bool> followUp(owner, [&screen, conclude](bool enjoys) {
        if (enjoys)
            Dialog::open<YesNoPopup>(screen, "Would you like to rate the game?", conclude);
        else
            conclude(false);
    });
    Dialog::open<YesNoPopup>(screen, "Are you enjoying Vrombo?", followUp);
}

} // namespace vrombo::RatePrompt
