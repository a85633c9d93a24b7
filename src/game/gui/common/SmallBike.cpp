#include "game/gui/common/SmallBike.h"

#include "game/gui/common/ScreenArt.h"

namespace vrombo {

SmallBike::SmallBike() {
    const ScreenArt gui = ScreenArt::gui();
    wheelBack_ = gui.addImage(*this, "wheel");
    wheelFront_ = gui.addImage(*this, "wheel", gui["wheel_front"]);
    wheelBack_->setScale(1);
    wheelFront_->setScale(1);
    gui.addImage(*this, "bike");
}

void SmallBike::turnWheels(double angle) {
    wheelBack_->rotation += angle;
    wheelFront_->rotation += angle;
}

} // namespace vrombo
