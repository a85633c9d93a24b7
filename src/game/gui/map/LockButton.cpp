/*
 * Draws the lock of one closed world from pictures, two texts and a touch area. The star count is
 * filled in by the constructor, while the tap text stays empty until inviteTap() is called.
 */
#include "game/gui/map/LockButton.h"

#include "game/data/Inventory.h"
#include "game/data/RacesData.h"
#include "game/gui/common/ScreenArt.h"
#include "game/gui/common/Widgets.h"

#include <fmt/core.h>

namespace vrombo {

namespace {

constexpr int TOUCH_SIZE = 200; // px

} // namespace

LockButton::LockButton(const ScreenArt& art, int world) : id(world) {
    art.addImage(*this, "lock_btn")->touchable = true;
    art.addImage(*this, "lock_star");
    lock_stars_txt_ = addText(*this, art["lock_stars_txt"], "", signText(30, HAlign::Right));
    LayoutEntry tapBox = art["lock_tap_txt"];
    tapBox.w += 16;
    tap_txt_ = addText(*this, tapBox, "", signText(30));
    GraphicUtil::addQuad(*this, true, 0x000000, 0, TOUCH_SIZE, TOUCH_SIZE);
    updateStarsInfo();
}

// The text, such as 12/30, does not follow the inventory; call this again after the stars change.
void LockButton::updateStarsInfo() {
    const int cost = RacesData::WORLD_COST.at(static_cast<std::size_t>(id));
    lock_stars_txt_->setText(fmt::format("{}/{}", Inventory::instance().getTotalStars(), cost));
}

void LockButton::inviteTap() {
    tap_txt_->setText("Tap to unlock");
}

} // namespace vrombo
