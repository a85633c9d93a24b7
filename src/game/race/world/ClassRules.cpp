/*
 * Maps the class name of a record to the object that will represent it, using an ordered table of
 * name tests and factories. The objects come back empty, and the caller must still call `create`
 * on them. Order matters where names overlap: "PillarPather" stands above the prefix "Pillar", so
 * "PillarPather3" becomes a plank and "Pillar3" a decoration. In the same way the exact "Dec2_1"
 * stands above the prefix "Dec".
 */
#include "game/race/world/ClassRules.h"

#include "base/Text.h"
#include "game/race/camera/CameraZone.h"
#include "game/race/decor/DecorMultiObject.h"
#include "game/race/decor/DecorObject.h"
#include "game/race/decor/HelicopterObject.h"
#include "game/race/objects/BoostObject.h"
#include "game/race/objects/DynamicBodyObject.h"
#include "game/race/objects/FinishObject.h"
#include "game/race/objects/GeyserObject.h"
#include "game/race/objects/GlassBlock.h"
#include "game/race/objects/MotorObject.h"
#include "game/race/objects/MoverPatherObject.h"
#include "game/race/objects/PivotObject.h"
#include "game/race/objects/RemovedBodyObjects.h"
#include "game/race/objects/SafePointObject.h"
#include "game/race/objects/SpikesObject.h"
#include "game/race/objects/TntObject.h"
#include "game/race/objects/ToggleObject.h"
#include "game/race/terrain/GroundObject.h"
#include "game/race/terrain/PlankObject.h"
#include "game/race/terrain/ShaperObject.h"
#include "game/race/terrain/WaterObject.h"

namespace vrombo {

namespace {

/// Decoration of this layer and of later ones stands in front of the bike.
constexpr std::size_t FIRST_FRONT_LAYER = 2;

using Factory = std::shared_ptr<LevelObject> (*)(const Params& params, std::size_t layer);

// Ignores both arguments; they are there so that each instance fits `Factory`.
template <class Object>
std::shared_ptr<LevelObject> make(const Params&, std::size_t) {
    return std::make_shared<Object>();
}

std::shared_ptr<LevelObject> makeDecor(const Params& params, std::size_t layer) {
    // Layers 0 and 1 are behind the bike, 2 and up in front.
    const bool isBack = layer < FIRST_FRONT_LAYER;
    // Its group may be any text, but only numbered groups are ever switched.
    const std::string* name = params["id"].get<std::string>();
    // Decides between switchable and plain decoration. An id of 5 or "5" gives the switchable
    // kind; "door" fails to parse, and a missing id reads as -1, so both give the plain kind. The
    // number is not asked for when the text does not parse.
    if ((!name || parseNumber(*name)) && params.number("id", -1) >= 0)
        return std::make_shared<DecorActObject>(isBack);
    return std::make_shared<DecorObject>(isBack);
}

// Has the same signature as `contains` and `starts`, so that a rule can hold any of the three.
bool equals(std::string_view name, std::string_view text) {
    return name == text;
}

bool starts(std::string_view name, std::string_view text) {
    return name.starts_with(text);
}

// One row of the table: `matches` is called with the class name first and `text` second. Plain
// function pointers let the whole table be a compile-time constant.
struct Rule {
    bool (*matches)(std::string_view name, std::string_view text);
    std::string_view text;
    Factory factory;
};

/// The first rule that matches wins.
constexpr Rule RULES[] = {
    {contains, "GroundPather", make<GroundObject>},
    {contains, "LandscapeShaper", make<ShaperObject>},
    {contains, "WaterShaper", make<WaterObject>},
    {contains, "GeyserE", make<GeyserObject>},
    {contains, "MoverPather", make<MoverPatherObject>},
    {contains, "DynamicPather", make<PlankObject>},
    {contains, "PillarPather", make<PlankObject>},
    {starts, "Glass", make<GlassBlock>},
    {equals, "VecDec_0", make<HelicopterObject>},
    {equals, "Dec2_1", make<DecorMultiObject>},
    {starts, "Dec", makeDecor},
    {starts, "Sign", makeDecor},
    {starts, "Pillar", makeDecor},
    {equals, "BarrelE", make<DynamicBodyObject>},
    {equals, "Plank0", make<DynamicBodyObject>},
    {equals, "ToggleE", make<ToggleObject>},
    {equals, "BoostE", make<BoostObject>},
    {equals, "SafePointE", make<SafePointObject>},
    {equals, "MotorJointE", make<MotorObject>},
    {equals, "PivotJointE", make<PivotObject>},
    {equals, "CameraZoneE", make<CameraZone>},
    {equals, "SpikesE", make<SpikesObject>},
    {starts, "Removed", make<RemovedBodyObjects>},
    {starts, "Tnt", make<TntObject>},
    {equals, "FinishZone", make<FinishObject>},
};

} // namespace

std::shared_ptr<LevelObject> objectFor(const ObjectRecord& record, std::size_t layer) {
    // Tries the rules from top to bottom, so a new general rule must go below the special ones it
    // would otherwise swallow. The layer matters only to `makeDecor`.
    for (const Rule& rule : RULES)
        if (rule.matches(record.className, rule.text))
            return rule.factory(record.params, layer);
    // Not an error in itself: the builder goes on to check for a start point before it reports the
    // name as unknown.
    return nullptr;
}

} // namespace vrombo
