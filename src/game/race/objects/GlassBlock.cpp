/*
 * Makes a static block whose first touch starts one tween. After a delay the tween runs blinkStep_
 * from 0 to 15, and showBlink turns each step into the picture's alpha and scale. At the end the
 * block is neither solid nor visible until a restart puts it back.
 */
#include "game/race/objects/GlassBlock.h"

#include "engine/tween/Tween.h"
#include "game/data/GameConfig.h"
#include "game/race/objects/Boxes.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/RacePictures.h"

#include <algorithm>

namespace vrombo {

namespace {

/// The flicker starts this long before the pane's time to live is over.
constexpr double WARNING_TIME = 0.6; // s
constexpr double BLINK_STEPS = 15;   // frames

struct Look {
    double alpha;
    Vec2 scale;
};

/// Two blinks, a collapse into a line, and a last glint.
Look lookAt(double step, Vec2 wholeScale) {
    constexpr Vec2 COLLAPSED{1.36, 0.2};
    constexpr Look GLINT{0.17, {0.21, 0.76}};
    // The tolerance lets a step that rounding leaves just short of its mark, such as 7.9999999 for
    // 8, still count.
    const auto reached = [step](double mark) { return step > mark - 1e-6; };
    if (reached(14))
        return GLINT;
    if (reached(8)) {
        // Steps 8 to 13 map to 0 to 1: at step 10 the collapse is 0.4 and alpha 0.6.
        const double collapse = std::clamp((step - 8) / 5, 0.0, 1.0);
        return {1 - collapse, lerp(wholeScale, COLLAPSED, collapse)};
    }
    // Dark from step 2 to 3 and again from 6 to 8.
    const bool dark = reached(6) || (reached(2) && !reached(3));
    return {dark ? 0.0 : 1.0, wholeScale};
}

} // namespace

void GlassBlock::create(const ObjectRecord& record) {
    safeId = record.params.integer("safeId");
    ttl_ = record.params.number("ttl", 0);
    body = createBlock(record, physics::BodyType::Static, Filters::GROUND, CbTypes::GLASS | CbTypes::GROUND);
    body->userData.get<GlassData>().collideCallback = [this] { processCollide(); };

    graphic = makePicture(record.className, AssetsStorage::UN, record.params);
    // Kept because showBlink overwrites the picture's scale, and a restart needs the whole one
    // again.
    if (graphic)
        wholeScale_ = {graphic->scaleX, graphic->scaleY};
    type = ObjectTypes::OBJECT;
}

void GlassBlock::restart() {
    // Must come first, or a tween still pending could hide the block after it has been restored.
    scope().cancel();
    collided_ = false;
    blinkStep_ = 0;
    showBlink();
    setVisible(true);
    setSolid(true);
}

void GlassBlock::processCollide() {
    if (collided_)
        return;
    collided_ = true;
    // A ttl_ of 2 s delays the flicker by 1.4 s; at 0.6 s or less it starts at once.
    tween(scope(), BLINK_STEPS * GameConfig::frameTime)
        .delay(std::max(ttl_ - WARNING_TIME, 0.0))
        .to(blinkStep_, BLINK_STEPS)
        .ease(Ease::linear)
        .onUpdate(scope(), [this] { showBlink(); })
        .onComplete(scope(), [this] {
            setSolid(false);
            setVisible(false);
        });
}

void GlassBlock::showBlink() {
    if (!graphic)
        return;
    const Look look = lookAt(blinkStep_, wholeScale_);
    graphic->alpha = look.alpha;
    graphic->scaleX = look.scale.x;
    graphic->scaleY = look.scale.y;
}

} // namespace vrombo
