/*
 * Copies bike tuning between parsed values and struct fields, in both directions, through one
 * table that pairs each key with a pointer to its member. Reading walks the keys of the input and
 * looks each up in the table, while writing walks the table itself. The pointer's type decides
 * which conversion a value gets. Fields whose keys are absent from the input keep what they held,
 * so a call works as an overlay on defaults or earlier values.
 */
#include "game/data/CarParams.h"

#include "base/Error.h"
#include "base/Log.h"
#include "game/data/Params.h"

#include <algorithm>
#include <string_view>
#include <variant>

namespace vrombo {

namespace {

// The variant's alternative records the field's type, which `setData` needs to pick the
// conversion. A third type would need another alternative here and another branch there.
struct Field {
    std::string_view key;
    std::variant<double CarParams::*, int CarParams::*> member;
};

// A field without an entry is neither read nor written, and its key is then logged as unknown.
// Keys have to be unique, since the search stops at the first match.
constexpr Field FIELDS[] = {
    {"bodyW", &CarParams::bodyW},
    {"bodyH", &CarParams::bodyH},
    {"bodyDensity", &CarParams::bodyDensity},
    {"bodyMassType", &CarParams::bodyMassType},
    {"driverDensity", &CarParams::driverDensity},
    {"driverDx", &CarParams::driverDx},
    {"driverDy", &CarParams::driverDy},
    {"driverW", &CarParams::driverW},
    {"driverH", &CarParams::driverH},
    {"wheelBackR", &CarParams::wheelBackR},
    {"wheelBackDx", &CarParams::wheelBackDx},
    {"wheelBackDensity", &CarParams::wheelBackDensity},
    {"wheelBackFriction", &CarParams::wheelBackFriction},
    {"axisBackY", &CarParams::axisBackY},
    {"axisBackLen", &CarParams::axisBackLen},
    {"axisBackAngle", &CarParams::axisBackAngle},
    {"damperBackY", &CarParams::damperBackY},
    {"damperBackLen", &CarParams::damperBackLen},
    {"damperBackFreq", &CarParams::damperBackFreq},
    {"damperBackDamp", &CarParams::damperBackDamp},
    {"wheelFrontR", &CarParams::wheelFrontR},
    {"wheelFrontDx", &CarParams::wheelFrontDx},
    {"wheelFrontDensity", &CarParams::wheelFrontDensity},
    {"wheelFrontFriction", &CarParams::wheelFrontFriction},
    {"axisFrontY", &CarParams::axisFrontY},
    {"axisFrontLen", &CarParams::axisFrontLen},
    {"axisFrontAngle", &CarParams::axisFrontAngle},
    {"damperFrontY", &CarParams::damperFrontY},
    {"damperFrontLen", &CarParams::damperFrontLen},
    {"damperFrontFreq", &CarParams::damperFrontFreq},
    {"damperFrontDamp", &CarParams::damperFrontDamp},
    {"wd", &CarParams::wd},
    {"maxSpeed", &CarParams::maxSpeed},
    {"torque", &CarParams::torque},
    {"maxTorque", &CarParams::maxTorque},
    {"flipTorque", &CarParams::flipTorque},
    {"maxFlipSpeed", &CarParams::maxFlipSpeed},
    {"skinId", &CarParams::skinId},
    {"boostForce", &CarParams::boostForce},
    {"maxSpeedPct", &CarParams::maxSpeedPct},
    {"torquePct", &CarParams::torquePct},
    {"wheelFrictionPct", &CarParams::wheelFrictionPct},
    {"wheelRadiusValue", &CarParams::wheelRadiusValue},
    {"boostValue", &CarParams::boostValue},
    {"healthValue", &CarParams::healthValue},
    {"handlingPct", &CarParams::handlingPct},
    {"engineCount", &CarParams::engineCount},
    {"handlingCount", &CarParams::handlingCount},
    {"boostCount", &CarParams::boostCount},
    {"wheelsCount", &CarParams::wheelsCount},
    {"baseHealth", &CarParams::baseHealth},
    {"healthCount", &CarParams::healthCount},
    {"armorHeath", &CarParams::armorHeath},
    {"armorLevel", &CarParams::armorLevel},
    {"health", &CarParams::health},
    {"wheels", &CarParams::wheels},
    {"weapon", &CarParams::weapon},
    {"colorId", &CarParams::colorId},
};

// These three keys are read but not written, so they do not survive a round trip: a `colorId` of 4
// is missing from the output, and a fresh struct filled from that has 1 again.
bool isWritten(std::string_view key) {
    return key != "armorHeath" && key != "armorLevel" && key != "colorId";
}

} // namespace

// A throw leaves the fields assigned before it changed. A caller that must not see half an update
// should fill a separate struct first, as `readBikeFile` does with its local one.
void CarParams::setData(const Value& object) {
    const auto* members = object.get<Value::Object>();
    if (!members)
        throw Error("the bike's params must be one object");

    // Conversion is lenient about form: the text "12" is read as 12 and true as 1.
    const Params params(object);
    for (const auto& [key, value] : *members) {
        // Compares whole keys with regard to case, so "maxspeed" does not find "maxSpeed".
        const Field* field = std::ranges::find(FIELDS, key, &Field::key);
        if (field == std::end(FIELDS))
            logDebug("CarParams::setData>>there is no param \"{}\"", key);
        else if (std::holds_alternative<double CarParams::*>(field->member))
            this->*std::get<double CarParams::*>(field->member) = params.number(key);
        else
            this->*std::get<int CarParams::*>(field->member) = params.requiredInteger(key);
    }
}

Value CarParams::getData() const {
    Value object;
    // The generic lambda is compiled for both pointer types, so an int field is handed over as an
    // int and not widened to a double.
    for (const Field& field : FIELDS)
        if (isWritten(field.key))
            std::visit([&](auto member) { object.set(std::string(field.key), this->*member); }, field.member);
    return object;
}

} // namespace vrombo
