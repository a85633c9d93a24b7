#pragma once

#include "game/gui/common/ScreenSet.h"
#include "game/services/HouseAdTurn.h"
#include "game/states/BaseState.h"

#include <cstdint>
#include <optional>

namespace vrombo {

/// The main menu, with the promotion or the house ad of this entry.
class MenuState : public BaseState {
public:
    /// A second Back within this time leaves the application.
    static constexpr int BACK_TIMER = 2000; // ms

    void start() override;
    void stop() override;

private:
    void handleKeys(KeyEvent& event) override;

    void advertise();
    void loadArt();
    void showMenu(const ScreenArt& art);

    void play();
    void enterCyberZone();
    void enterZone(int zoneId, std::string state);

    ScreenSet assets_;
    std::optional<HouseAdTurn> houseAd_;
    /// The first entry since the game was installed.
    bool firstLoad_ = false;
    bool stopping_ = false;
    std::int64_t backTimer_ = 0; // ms since launch
};

} // namespace vrombo
