/*
 * Helpers for level objects: the visibility and solidity ones do nothing without a graphic or
 * body, while the loose-body ones require a body.
 */
#include "game/race/world/LevelObject.h"

#include "engine/display/DisplayObject.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "framework/utils/TorsaUtil.h"

namespace vrombo {

void LevelObject::setVisible(bool visible) {
    if (graphic)
        graphic->visible = visible;
}

void LevelObject::setSolid(bool solid) {
    if (body && solid)
        TorsaPhysics::space().add(*body);
    else if (body)
        TorsaPhysics::space().remove(*body);
}

void LevelObject::setupLooseBody() {
    TorsaUtil::setupStartPos(*body);
    // Stores the current `graphic`, so the drawing must exist before this call.
    body->userData.get<BodyGraphic>().graphic = graphic;
}

void LevelObject::resetLooseBody() {
    TorsaUtil::stopBody(*body);
    TorsaUtil::resetStartPos(*body);
    BodyGraphic::follow(*body);
}

} // namespace vrombo
