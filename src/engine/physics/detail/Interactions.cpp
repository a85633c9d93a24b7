/*
 * Turns the contacts of each step into begin, ongoing and end events for listeners. While the
 * solver runs, `touch` keeps one record per pair of bodies and interaction type, and `setImpulse`
 * adds to it. `dispatch` then compares each record's steps with the current one, calls the
 * listeners and drops the ended records. It must therefore run after the solver, with the same
 * step number.
 */
#include "engine/physics/detail/Interactions.h"

#include "engine/physics/detail/Native.h"

#include <algorithm>

namespace vrombo::physics {
namespace {

bool matches(const InteractionListener& listener, const Body& first, const Body& second) {
    return listener.first.matches(first.tags()) && listener.second.matches(second.tags());
}

void tell(const InteractionListener& listener, const Interaction& interaction) {
    if (matches(listener, interaction.first, interaction.second))
        listener.handle(interaction);
}

} // namespace

bool Interactions::Pair::has(InteractionEvent event, std::uint64_t step) const {
    switch (event) {
    case InteractionEvent::Begin: return firstStep == step;
    // Tests `left` as well, since a listener called earlier in this dispatch may have removed a
    // body after `ended` was settled.
    case InteractionEvent::Ongoing: return !ended && !left;
    case InteractionEvent::End: break;
    }
    return ended;
}

bool Interactions::mayHear(Tags tags, InteractionType type) const {
    return std::ranges::any_of(listeners_, [&](const InteractionListener& listener) {
        return listener.type == type && (listener.first.matches(tags) || listener.second.matches(tags));
    });
}

bool Interactions::isHeard(const Body& a, const Body& b, InteractionType type) const {
    return std::ranges::any_of(listeners_, [&](const InteractionListener& listener) {
        return listener.type == type && (matches(listener, a, b) || matches(listener, b, a));
    });
}

Interactions::Pair* Interactions::find(const Body& a, const Body& b, InteractionType type) {
    const auto known = std::ranges::find_if(pairs_, [&](const Pair& pair) {
        const bool sameBodies =
            (pair.a.get() == &a && pair.b.get() == &b) || (pair.a.get() == &b && pair.b.get() == &a);
        // A body that left and came back starts a new pair, while its old one still waits to
        // report its end.
        return sameBodies && pair.type == type && !pair.left;
    });
    return known == pairs_.end() ? nullptr : &*known;
}

bool Interactions::touch(Body& a, Body& b, InteractionType type, std::uint64_t step) {
    if (Pair* known = find(a, b, type))
        return std::exchange(known->lastStep, step) != step;
    if (!isHeard(a, b, type))
        return false;
    // The shared pointers keep both bodies alive until their end has been reported.
    pairs_.push_back({a.shared_from_this(), b.shared_from_this(), type, step, step});
    return true;
}

void Interactions::setImpulse(const Body& a, const Body& b, double normalImpulse) {
    if (Pair* pair = find(a, b, InteractionType::Collision))
        pair->normalImpulse = normalImpulse;
}

void Interactions::bodyLeft(const Body& body) {
    for (Pair& pair : pairs_)
        pair.left = pair.left || pair.a.get() == &body || pair.b.get() == &body;
}

void Interactions::dispatch(std::uint64_t step) {
    if (pairs_.empty())
        return;
    for (Pair& pair : pairs_) {
        // Nobody looks for contacts between bodies at rest, so silence from them means that nothing has changed.
        const bool examined = Native::of(*pair.a).movedInStep == step || Native::of(*pair.b).movedInStep == step;
        // Settled for all pairs before any listener runs, so a removal by a listener is reported
        // as an end in the next dispatch.
        pair.ended = pair.left || (examined && pair.lastStep != step);
    }
    for (std::size_t next = 0; next < listeners_.size();) { // by index, since a listener may add another
        const InteractionListener& listener = listeners_[next++];
        for (const Pair& pair : pairs_) {
            if (pair.type == listener.type && pair.has(listener.event, step)) {
                tell(listener, {*pair.a, *pair.b, pair.normalImpulse});
                // Either body may fill either role, so a listener whose two filters match both
                // bodies is called twice.
                tell(listener, {*pair.b, *pair.a, pair.normalImpulse});
            }
        }
    }
    std::erase_if(pairs_, [](const Pair& pair) { return pair.ended; });
}

} // namespace vrombo::physics
