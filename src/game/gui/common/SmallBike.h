#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace vrombo {

/// The little bike of the loading curtain and the pause panel.
class SmallBike : public Sprite {
public:
    SmallBike();

    void turnWheels(double angle);

private:
    std::shared_ptr<Image> wheel_back_;
    std::shared_ptr<Image> wheel_front_;
};

} // namespace vrombo
