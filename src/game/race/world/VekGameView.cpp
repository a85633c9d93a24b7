/*
 * Sorts the pictures of race objects into stacked layers and aims the camera over them. `start`
 * hangs the three outer layers on the display root, `add` fills them while the level is built, and
 * `release` undoes both. The layer objects themselves live as long as the view and serve one race
 * after another.
 */
#include "game/race/world/VekGameView.h"

#include "framework/gamecore/GameObject.h"
#include "framework/gamecore/StageUtil.h"
#include "game/data/GameConfig.h"
#include "game/data/RacesData.h"
#include "game/race/camera/CameraZone.h"
#include "game/race/terrain/WaterObject.h"
#include "game/race/world/ObjectTypes.h"

namespace vrombo {

VekGameView::VekGameView() {
    bg->touchable = false;
    race->touchable = false;
    setupCamera();
}

void VekGameView::start() {
    // Added in drawing order, so `gui` ends up in front.
    for (const auto& layer : {bg, race, gui})
        StageUtil::root->addChild(layer);
    // The constructor has done this once already; it is repeated because the last race moved the
    // camera.
    setupCamera();
}

void VekGameView::add(GameObject& object) {
    // Index 0 puts a picture behind what its layer already holds, so of two `LANDSCAPE_BACK`
    // objects the later one lies deeper. A `CAR_PART` is thus behind the other front pieces but
    // still before all of `objects`.
    switch (object.type) {
    case ObjectTypes::BG: bg->addChild(object.graphic); break;
    case ObjectTypes::LANDSCAPE_SHAPE: landscapeShapes->addChild(object.graphic); break;
    case ObjectTypes::LANDSCAPE_BACK: landscape->addChildAt(object.graphic, 0); break;
    case ObjectTypes::LANDSCAPE: landscape->addChild(object.graphic); break;
    case ObjectTypes::CAR:
    case ObjectTypes::OBJECT: objects->addChild(object.graphic); break;
    case ObjectTypes::CAR_PART: front->addChildAt(object.graphic, 0); break;
    case ObjectTypes::FRONT:
    case ObjectTypes::EFFECT: front->addChild(object.graphic); break;
    default: break;
    }
    // Water has a second shape, which goes behind the landscape in addition to the picture placed
    // by type.
    if (const auto* water = dynamic_cast<const WaterObject*>(&object))
        landscapeShapes->addChild(water->bgShape());
}

void VekGameView::release() {
    // `race` is left out on purpose: emptying it would detach its four inner layers, which are
    // attached only once, at construction.
    for (const auto& layer : {bg, landscapeShapes, landscape, objects, front, gui})
        layer->removeChildren();
    for (const auto& layer : {bg, race, gui})
        layer->removeFromParent();
}

void VekGameView::update(double speed, double timer, bool useCamera, double time) {
    // An active camera zone takes precedence over following the car.
    if (useCamera && CameraZone::current)
        raceCamera.focusOnCameraZone(RacesData::TARGET_X, RacesData::TARGET_Y);
    else if (useCamera)
        raceCamera.focusOnCar(RacesData::TARGET_X, RacesData::TARGET_Y, speed);
    if (ingameGUI_)
        ingameGUI_->update(speed, timer, time);
}

void VekGameView::releaseIngameGUI() {
    if (ingameGUI_) {
        ingameGUI_->removeFromParent();
        ingameGUI_->release();
    }
}

void VekGameView::hideFinishGUI() {
    if (finishGUI_) {
        finishGUI_->removeFromParent();
        finishGUI_->hide();
    }
}

void VekGameView::setupCamera() {
    raceCamera.setup(*race, GameConfig::GAME_W, GameConfig::GAME_H);
}

} // namespace vrombo
