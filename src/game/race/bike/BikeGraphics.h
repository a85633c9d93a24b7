#pragma once

#include "game/data/CarParams.h"
#include "game/race/bike/BikeSkin.h"
#include "game/race/effects/FrameGraphic.h"
#include "game/race/effects/WheelGraphic.h"

#include <memory>

// The factories of the bike's own pictures. They stand here because the other factories know nothing of the race.

namespace vrombo::GraphicUtil {

inline std::shared_ptr<FrameGraphic> createCarFrameGraphic() {
    return std::make_shared<FrameGraphic>();
}

inline std::shared_ptr<WheelGraphic> createCarWheelGraphic(const CarParams& params, bool isBack) {
    const char* ownPicture = isBack ? "wheel1" : "wheel2";
    return std::make_shared<WheelGraphic>(BikeSkin::of(params.skinId).twoWheelPictures ? ownPicture : "wheel");
}

} // namespace vrombo::GraphicUtil
