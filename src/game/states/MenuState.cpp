/*
 * Shows the main menu and, on later visits than the first, a promotion or a house ad with it.
 * start picks the advertisement and brings up the curtain, behind which loadArt and then showMenu
 * run. Both ways into a zone pass through enterZone, which records the zone, drops the house ad
 * and leaves.
 */
#include "game/states/MenuState.h"

#include "engine/app/Device.h"
#include "framework/utils/SaveLocalUtil.h"
#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "game/gui/common/SfxButton.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/gui/common/Widgets.h"
#include "game/gui/menu/MenuGUI.h"
#include "game/services/IngameBannerInterstitial.h"
#include "game/sounds/Sounds.h"
#include "game/states/Routes.h"

#include <chrono>

namespace vrombo {

namespace {

constexpr const char* PROMOTION_SHOWN = "cyber";

Date now() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    return {std::floor(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count())};
}

} // namespace

void MenuState::start() {
    BaseState::start();
    SaveLocalUtil& raceSave = Inventory::instance().raceSave();
    // Has to be read before the line below stores the time of this visit, or no visit would ever
    // count as the first.
    firstLoad_ = !raceSave.getValue(Inventory::LAST_ENTER).get<Date>();
    if (!firstLoad_)
        advertise();
    raceSave.saveValue(std::string(Inventory::LAST_ENTER), now());
    SmallPreloader::instance().show(staying(), [this] { loadArt(); });
}

void MenuState::stop() {
    SfxButton::instance().hide();
    houseAd_.reset();
    assets_.dispose();
    BaseState::stop();
}

void MenuState::handleKeys(KeyEvent& event) {
    if (stopping_ || event.code != keys::BACK) {
        BaseState::handleKeys(event);
        return;
    }
    // A Back that comes BACK_TIMER or more after the last noted one is noted and swallowed. One
    // that comes sooner keeps its default action, which leaves the application.
    if (device().milliseconds() - backTimer_ >= BACK_TIMER) {
        backTimer_ = device().milliseconds();
        event.preventDefault();
    }
    event.stopPropagation();
}

void MenuState::advertise() {
    const Inventory& inventory = Inventory::instance();
    // The promotion needs at least 2 stars and is opened once; otherwise the visit gets a house
    // ad.
    if (inventory.getTotalStars() <= 1 || inventory.shopSave().getValue(PROMOTION_SHOWN) == Value(true)) {
        houseAd_.emplace();
        return;
    }
    // Saved before the overlay opens, so the promotion counts as shown even if its picture fails
    // and it closes by itself.
    inventory.shopSave().saveValue(PROMOTION_SHOWN, true);
    auto& promotion = IngameBannerInterstitial::open({"./data/banner/cyber.jpg", StateName::CYBER_LEVEL_MAP});
    promotion.select.add(staying(), [this](const IngameAdVO& vo) {
        if (vo.state == StateName::CYBER_LEVEL_MAP)
            enterCyberZone();
    });
}

void MenuState::loadArt() {
    assets_.enqueue("menu", {"menu.png", "menu.xml", "menu.data", "texture.png", "texture.xml", "skeleton.xml"});
    assets_.load(staying(), [this](const ScreenArt& art) { showMenu(art); });
}

void MenuState::showMenu(const ScreenArt& art) {
    const auto gui = add<MenuGUI>(art);
    gui->play_btn->pressed.add(staying(), [this] { play(); });
    if (gui->cyber_btn)
        gui->cyber_btn->pressed.add(staying(), [this] { enterCyberZone(); });
    SfxButton::instance().show({stageCenter().x - 32, -212}, *gui);

    // The curtain lifts only when the music's callback comes, though the menu is built by then.
    Sounds::instance().loadMenuSfx(staying(), [] {
        SmallPreloader::instance().hide();
        Sounds::instance().playMenuTrack();
    });
    // Empty on the first visit and when the promotion was opened instead.
    if (houseAd_)
        houseAd_->menuIsReady();
}

void MenuState::play() {
    // The first visit skips the map: race 1 is chosen for the player, and the menu's music is
    // freed as it is when the map starts a level.
    enterZone(GameData::CAMPAIGN, firstLoad_ ? StateName::PRE_RACE : StateName::LEVEL_MAP);
    if (firstLoad_) {
        GameData::raceId = 1;
        Sounds::instance().menuClear();
    }
}

void MenuState::enterCyberZone() {
    enterZone(GameData::CYBER, StateName::CYBER_LEVEL_MAP);
}

void MenuState::enterZone(int zoneId, std::string state) {
    GameData::zoneID = zoneId;
    stopping_ = true;
    // Destroying the turn cancels its callbacks, so a picture that arrives late cannot open an ad
    // over the way out.
    houseAd_.reset();
    playButtonSound();
    leaveFor(std::move(state));
}

} // namespace vrombo
