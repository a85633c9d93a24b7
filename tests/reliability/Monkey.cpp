/*
 * Feeds a running game random input between frames: touches, keys, ad events and trips to the
 * background. meddle() decides how many deeds a frame gets and of which kind, and the helpers
 * carry them out. All draws come from one shared random source, so the order of the calls is part
 * of what a seed reproduces. The touches that are down outlive a frame in fingers_, and calmDown()
 * clears them along with its trip to the background and back.
 */
#include "reliability/Monkey.h"

#include "engine/bridges/Bridges.h"
#include "game/race/bike/BikeObject.h"
#include "game/states/Routes.h"

namespace vrombo {

namespace {

constexpr int FRAMES_PER_MOOD = 200; // on average
/// From a patient player, who sees levels and animations to their end, to a storm that no transition escapes.
constexpr std::array DEEDS_PER_FRAME{0.01, 0.03, 0.1, 0.3, 3.0};
constexpr auto KEYS = std::to_array<unsigned>(
    {keys::UP, keys::DOWN, keys::LEFT, keys::RIGHT, keys::SPACE, keys::BACK, keys::ENTER, 'W', 'A', 'P', 'Q', 'R'});
constexpr std::array VIDEO_CODES{
    "AdStarted", "AdFinished|true", "AdFinished|false", "AdFinished", "V4VCReward", "AdAvailabilityChange", ""};

template <class List>
auto anyOf(const List& list, Random& random) {
    return list[static_cast<std::size_t>(random.below(static_cast<int>(list.size())))];
}

} // namespace

void Monkey::meddle() {
    // The rates to choose from are all above zero, so a rate of zero marks the first call, which
    // must pick a mood before anything else.
    if (deedsPerFrame_ == 0 || random_.below(FRAMES_PER_MOOD) == 0)
        changeMood();
    // A game in the background comes back after about ten frames on average, or sooner by a chance
    // deed below.
    if (!game_.displayRunning() && random_.below(10) == 0)
        game_.activate();
    if (riding_ && game_.state() == StateName::RACE) {
        // Pressed anew each frame, because useKey() may have released it.
        game_.pressKey(keys::UP);
        if (game_.bike().dead && random_.below(60) == 0)
            game_.tapKey(keys::SPACE);
    }

    // The whole part of the rate is certain and the rest is a chance. At 3.0 the draws are
    // compared with 3, 2, 1 and 0, which gives three deeds; at 0.3 one deed happens in about 30%
    // of frames, and then -0.7 ends the loop.
    for (double deeds = deedsPerFrame_; random_.uniform() < deeds; --deeds) {
        const int percent = random_.below(100);
        // The bounds are cumulative: 72% touches, 18% keys, 7% service events, 2% to the
        // background, 1% to the front.
        if (percent < 72)
            useFinger();
        else if (percent < 90)
            useKey();
        else if (percent < 97)
            sendServiceEvent();
        else if (percent < 99)
            game_.deactivate();
        else
            game_.activate();
    }
}

void Monkey::calmDown() {
    game_.deactivate();
    game_.activate();
    fingers_ = {};
}

Vec2 Monkey::aim() {
    const Vec2 size = game_.stage().size();
    std::vector<Vec2> places;
    for (const DisplayObject* object : game_.all<DisplayObject>())
        if (object->touched.numListeners() > 0)
            if (const Vec2 middle = object->globalBounds().center(); Rect{0, 0, size.x, size.y}.contains(middle))
                places.push_back(middle);
    // One time in four, or when nothing on the stage listens, the place is arbitrary and may lie
    // up to 10 units outside the stage.
    if (places.empty() || random_.below(4) == 0)
        return {random_.uniform(-10, size.x + 10), random_.uniform(-10, size.y + 10)};
    return anyOf(places, random_);
}

void Monkey::changeMood() {
    deedsPerFrame_ = anyOf(DEEDS_PER_FRAME, random_);
    riding_ = random_.below(4) > 0;
}

void Monkey::useFinger() {
    const int id = random_.below(FINGERS);
    std::optional<Vec2>& finger = fingers_[static_cast<std::size_t>(id)];
    // A lifted finger goes down and in half of the cases stays there. One that is already down
    // moves in a third of the cases and otherwise lifts.
    if (!finger) {
        finger = aim();
        game_.touchBegin(*finger, id);
        if (random_.below(2) == 0)
            return;
    } else if (random_.below(3) == 0) {
        *finger += Vec2{random_.uniform(-200, 200), random_.uniform(-30, 30)};
        game_.touchMove(*finger, id);
        return;
    }
    // The exchange empties the slot while its last position goes to the game, so each end matches
    // an earlier begin with the same id.
    game_.touchEnd(*std::exchange(finger, std::nullopt), id);
}

void Monkey::useKey() {
    const unsigned key = anyOf(KEYS, random_);
    if (key == keys::BACK && game_.state() == StateName::MENU && random_.below(8) > 0)
        return; // or most launches would end in their first minute
    // Releasing first makes the press below a new one even if the key was held. One time in three
    // the key just stays up.
    game_.releaseKey(key);
    if (random_.below(3) > 0)
        game_.pressKey(key);
}

void Monkey::sendServiceEvent() {
    AdMobBridge& adMob = *game_.bridges().adMob;
    // Five of the eight draws are AdMob events; the other three go to AdColony with a random code.
    switch (random_.below(8)) {
    case 0: return adMob.adNotReceived.dispatch("no fill");
    case 1: return adMob.adReceived.notify();
    case 2: return adMob.screenPresented.notify();
    case 3: return adMob.screenDismissed.notify();
    case 4: return adMob.leavingApplication.notify();
    default: return game_.bridges().adColony->status.dispatch({"AdColony", anyOf(VIDEO_CODES, random_)});
    }
}

} // namespace vrombo
