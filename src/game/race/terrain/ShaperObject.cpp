/*
 * Builds a polygon with an optional body and an optional drawing, and handles its switching. The
 * "rem" setting picks one of two behaviours: a switch either takes the whole object out of the
 * race, or only shows and hides the drawing. Restarting undoes both and puts a loose body back at
 * its start. `isLoose_` is set once during creation and is true only if there is a body.
 */
#include "game/race/terrain/ShaperObject.h"

#include "engine/physics/Joint.h"
#include "framework/utils/TorsaUtil.h"
#include "game/assets/TerrainPainters.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/race/physics/Filters.h"
#include "game/race/physics/Materials.h"
#include "game/race/terrain/Outline.h"
#include "game/race/world/ObjectTypes.h"

namespace vrombo {

namespace {

constexpr int BACKDROP_LAYER = 1;
constexpr int SAW_LAYER = 3;

physics::BodyPtr createSolid(const Outline& outline, const Params& params) {
    // "plr" wins over "ignore" when a record sets both.
    const physics::Filter& filter = params.isTrue("plr")      ? Filters::PLAYER_ONLY
                                    : params.isTrue("ignore") ? Filters::NOTHING
                                                              : Filters::GROUND;
    const auto type = params.truthy("isStatic") ? physics::BodyType::Static : physics::BodyType::Dynamic;
    const physics::Material material = Materials::GROUND.withDensity(params.number("density", 1));

    physics::BodyPtr body = TorsaUtil::createPolyBody(outline.origin, outline.vertices, material, filter, type);
    body->align();
    // A saw blade still counts as ground; the saw tag is added to it.
    body->addTags(params.integer("layer") == SAW_LAYER ? CbTypes::GROUND | CbTypes::SAW : CbTypes::GROUND);
    body->userData.get<SurfaceData>() = {.isGround = true, .isWheel = params.isTrue("isWheel")};
    return body;
}

} // namespace

void ShaperObject::create(const ObjectRecord& record) {
    const Params& params = record.params;
    const int layer = params.integer("layer");
    type = layer == BACKDROP_LAYER ? ObjectTypes::LANDSCAPE_SHAPE : ObjectTypes::LANDSCAPE;
    id = params.integer("id");
    safeId = params.integer("safeId");
    removeOnToggle_ = !params.isFalse("rem");

    Outline outline = Outline::readPolygon(params);
    if (params.isTrue("physic")) {
        body = createSolid(outline, params);
        // Read after the body has been aligned, so that the drawing shares the body's final
        // origin.
        outline = outline.seenFrom(body->position());
        isLoose_ = body->isDynamic();
    }
    if (params.isTrue("graphic"))
        graphic = GraphicUtil::createLandscapeShape(outline.origin, outline.vertices, layer, params.isTrue("line"));
    // Comes after the drawing is made, because the body is given `graphic` as it is now.
    if (isLoose_)
        setupLooseBody();
    // With "rem" false, a shape of group 4 starts hidden until it is switched on, while one with
    // id -1 is visible from the start.
    setVisible(removeOnToggle_ || id < 0);
}

void ShaperObject::activate(bool value) {
    // The value is ignored here: switching off removes the object just as switching on does, and
    // only a restart brings it back.
    if (removeOnToggle_)
        setPresent(false);
    else
        setVisible(value);
}

void ShaperObject::restart() {
    if (removeOnToggle_)
        setPresent(true);
    else
        setVisible(id < 0);
    // By now a removed body is back in the simulation, and its position and motion can be reset.
    if (isLoose_)
        resetLooseBody();
}

void ShaperObject::setPresent(bool present) {
    setVisible(present);
    setSolid(present);
    // Pivot joints go off and on together with the body; joints of other types are left as they
    // are.
    if (body)
        for (physics::Joint* joint : body->joints())
            if (dynamic_cast<physics::PivotJoint*>(joint))
                joint->setActive(present);
}

} // namespace vrombo
