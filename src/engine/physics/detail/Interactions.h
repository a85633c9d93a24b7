#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Interaction.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace vrombo::physics {

/// Turns the touches of shapes, found anew in every step, into begin, ongoing and end events of pairs of bodies.
class Interactions {
public:
    void addListener(InteractionListener listener) { listeners_.push_back(std::move(listener)); }

    /// False when no listener for `type` names a body with these tags on either side, so that none of its
    /// interactions of that type can be heard.
    bool mayHear(Tags tags, InteractionType type) const;

    /// Notes that shapes of the two bodies meet in `step`. True for the first such shapes of a pair that someone
    /// listens for: theirs is the impulse to pass to `setImpulse`.
    bool touch(Body& a, Body& b, InteractionType type, std::uint64_t step);
    void setImpulse(const Body& a, const Body& b, double normalImpulse);

    /// Ends the body's interactions with the next `dispatch`, even if it is back by then.
    void bodyLeft(const Body& body);

    /// Calls the listeners for the step just made.
    void dispatch(std::uint64_t step);

    /// Drops all interactions without an event.
    void clear() { pairs_.clear(); }

private:
    struct Pair {
        BodyPtr a;
        BodyPtr b;
        InteractionType type;
        std::uint64_t firstStep;
        std::uint64_t lastStep;
        double normalImpulse = 0;
        bool left = false;
        bool ended = false;

        bool has(InteractionEvent event, std::uint64_t step) const;
    };

    Pair* find(const Body& a, const Body& b, InteractionType type);
    bool isHeard(const Body& a, const Body& b, InteractionType type) const;

    std::deque<InteractionListener> listeners_; // a listener stays in place while it adds another
    std::vector<Pair> pairs_;
};

} // namespace vrombo::physics
