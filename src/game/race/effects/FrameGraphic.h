#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/race/effects/PartRing.h"

namespace vrombo {

/// The picture of the bike's frame, whole or burnt, and its exhaust smoke.
class FrameGraphic : public Sprite {
public:
    FrameGraphic();

    const std::shared_ptr<Image> image;
    const std::shared_ptr<Image> explodedImage;

    void setExploded(bool exploded);

    /// Puts the smoke on top of the layer that holds this picture. Without it there is no smoke.
    void createSmokeParts();
    /// Sends a puff off against `angle`.
    void emitSmoke(Vec2 position, double angle);
    void update(double time) { smoke_.update(time); }

private:
    PartRing smoke_;
};

} // namespace vrombo
