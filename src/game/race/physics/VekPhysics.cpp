/*
 * Turns physics events into effects on the bike and the level. Each row of a rule table becomes a
 * listener, which finds the `ContactHandler` in the bike part's user data and passes both bodies
 * to the row's function as a `Meeting`. That function calls the handler, the callback in the
 * object's user data, or both. Two further listeners play impact sounds and need no handler.
 */
#include "game/race/physics/VekPhysics.h"

#include "framework/utils/TorsaUtil.h"
#include "game/data/RacesData.h"
#include "game/race/physics/BodyData.h"
#include "game/race/physics/CbTypes.h"
#include "game/sounds/Sounds.h"

#include <cmath>
#include <utility>

namespace vrombo {
namespace {

using physics::Body;
using physics::Interaction;
using physics::Tags;
using enum physics::InteractionEvent;
using enum physics::InteractionType;

/// A prop that is struck harder than this is heard.
constexpr double LOUD_IMPULSE = 400;

constexpr Tags MACHINE = CbTypes::WHEEL | CbTypes::BODY_COLLIDER;
constexpr Tags RIDER = CbTypes::DRIVER | CbTypes::DRIVER_PART;
constexpr Tags ALL_BUT_HEAD = MACHINE | CbTypes::DRIVER_PART;

/// A body of the bike meets a body of the level.
struct Meeting {
    ContactHandler& bike;
    Body& part;
    Body& object;

    /// A copy, because the object's callback may dispose the body that holds the original.
    template <class Data>
    Data objectData() const {
        // An object without this data yields a default one with an empty callback, which is why
        // the rules test the callback before they call it.
        const Data* data = object.userData.find<Data>();
        return data ? *data : Data{};
    }
};

void blow(const Meeting& meeting) {
    meeting.part.userData.get<BikeBodyData>().effectVel = meeting.objectData<GeyserData>().velocity;
}

void boost(const Meeting& meeting) {
    const auto pad = meeting.objectData<BoostPadData>();
    // The pad decides: when its callback returns false, or it has none, the bike gets no boost.
    if (pad.collideCallback && pad.collideCallback())
        meeting.bike.addBoost(pad.time, pad.force);
}

void enterToggle(const Meeting& meeting) {
    const auto toggle = meeting.objectData<ToggleData>();
    // A trigger that is no longer in a space takes no more entries. `leaveToggle` has no such
    // test, so a leave still reaches the callback and the trigger can keep its counts.
    if (meeting.object.space() && toggle.collideCallback)
        toggle.collideCallback(true, meeting.bike.isDead());
}

void leaveToggle(const Meeting& meeting) {
    if (const auto toggle = meeting.objectData<ToggleData>(); toggle.collideCallback)
        toggle.collideCallback(false, false);
}

void finish(const Meeting& meeting) {
    meeting.bike.processFinish();
}

void reachSafePoint(const Meeting& meeting) {
    // A dead rider who tumbles through neither moves the revive position nor marks the point as
    // reached.
    if (meeting.bike.isDead())
        return;
    const auto point = meeting.objectData<SafePointData>();
    meeting.bike.setReviewPos(meeting.object.position(), point.id);
    if (point.collideCallback)
        point.collideCallback();
}

void crackGlass(const Meeting& meeting) {
    if (const auto glass = meeting.objectData<GlassData>(); glass.collideCallback)
        glass.collideCallback();
}

void wreck(const Meeting& meeting) {
    meeting.bike.processDriverGround();
    meeting.bike.explode();
}

// Crashes the rider without blowing up the bike, whereas `saw` ends in `wreck` and so does both.
void impale(const Meeting& meeting) {
    TorsaUtil::stopBody(meeting.part, false);
    meeting.bike.processDriverSpikes();
    meeting.bike.processDriverGround();
}

void saw(const Meeting& meeting) {
    meeting.bike.processDriverSpikes();
    wreck(meeting);
}

// `part` must hold the bike's tags and `object` the level's, because the listener looks for the
// handler on the first body only.
struct BikeRule {
    physics::InteractionEvent event;
    physics::InteractionType type;
    Tags part;
    Tags object;
    void (*apply)(const Meeting&);
};

// clang-format off
constexpr BikeRule BIKE_RULES[] = {
    {Ongoing, Sensor,    ALL_BUT_HEAD,    CbTypes::GEYSER,      blow},
    {Begin,   Sensor,    ALL_BUT_HEAD,    CbTypes::BOOST,       boost},
    {Begin,   Sensor,    MACHINE,         CbTypes::TOGGLE,      enterToggle},
    {End,     Sensor,    MACHINE,         CbTypes::TOGGLE_OFF,  leaveToggle},
    {Begin,   Sensor,    RIDER,           CbTypes::ZONE_FINISH, finish},
    {Begin,   Sensor,    RIDER,           CbTypes::SAFE_POINT,  reachSafePoint},
    {Begin,   Collision, MACHINE | RIDER, CbTypes::GLASS,       crackGlass},
    {Begin,   Collision, CbTypes::DRIVER, CbTypes::GROUND,      wreck},
    {Begin,   Collision, MACHINE,         CbTypes::SPIKES,      wreck},
    {Begin,   Collision, RIDER,           CbTypes::SPIKES,      impale},
    {Begin,   Collision, MACHINE,         CbTypes::SAW,         wreck},
    {Begin,   Collision, RIDER,           CbTypes::SAW,         saw},
    {Begin,   Fluid,     RIDER,           CbTypes::WATER,       wreck},
};
// clang-format on

physics::InteractionListener listenerFor(const BikeRule& rule) {
    const auto handle = [apply = rule.apply](const Interaction& interaction) {
        const auto* data = interaction.first.userData.find<BikeBodyData>();
        // A part with no handler set is passed over, so the rules can take `bike` as a reference
        // that is never null.
        if (data && data->handler)
            apply({*data->handler, interaction.first, interaction.second});
    };
    return {rule.event, rule.type, rule.part, rule.object, handle};
}

physics::InteractionListener impactSound(Tags prop, const char* sound) {
    // Only the pointer is captured, so the name must outlive the listener, as a string literal
    // does.
    const auto handle = [sound](const Interaction& impact) {
        if (std::abs(impact.normalImpulse) > LOUD_IMPULSE)
            Sounds::instance().playSnd(sound, impact.first.position().x, impact.first.position().y);
    };
    // The prop's tag comes first, so the sound is placed at the prop, whatever struck it.
    return {Begin, Collision, prop, Tags::anyBody(), handle};
}

} // namespace

void VekPhysics::start() {
    space().setGravity({0, RacesData::data.gravityY});
    // Gravity is set at each start, but the listeners are added only at the first; adding them
    // again would make each rule answer an event twice.
    if (std::exchange(hasListeners_, true))
        return;
    for (const BikeRule& rule : BIKE_RULES)
        space().addListener(listenerFor(rule));
    space().addListener(impactSound(CbTypes::BARREL, "barrel"));
    space().addListener(impactSound(CbTypes::WOOD, "wood"));
}

} // namespace vrombo
