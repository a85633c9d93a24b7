/*
 * Assembles a bike from the GUI set: one wheel picture used twice, the second time at the
 * "wheel_front" entry, then the body on top.
 */
#include "game/gui/common/SmallBike.h"

#include "game/gui/common/ScreenArt.h"

namespace vrombo {

SmallBike::SmallBike() {
    const ScreenArt gui = ScreenArt::gui();
    wheel_back_ = gui.addImage(*this, "wheel");
    wheel_front_ = gui.addImage(*this, "wheel", gui["wheel_front"]);
    wheel_back_->setScale(1);
    wheel_front_->setScale(1);
    gui.addImage(*this, "bike");
}

void SmallBike::turnWheels(double angle) {
    wheel_back_->rotation += angle;
    wheel_front_->rotation += angle;
}

} // namespace vrombo
