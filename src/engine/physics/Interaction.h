#pragma once

#include "engine/physics/Filter.h"

#include <functional>

namespace vrombo::physics {

class Body;

enum class InteractionEvent {
    Begin,
    Ongoing, ///< after every step of the interaction, the first included, also while the bodies sleep
    End,     ///< also when a body has left the space; it is then told at the end of the step under way or the next
};

/// Two bodies that meet, however many of their shapes take part.
struct Interaction {
    Body& first;
    Body& second;
    double normalImpulse; ///< of a collision: what its first pair of shapes exchanged in this step
};

/// Asks to be told of an event between a body with one of the `first` tags and a body with one of the `second`. When
/// the bodies match either way round, it is told once each way.
struct InteractionListener {
    InteractionEvent event;
    InteractionType type;
    Tags first;
    Tags second;
    std::function<void(const Interaction&)> handle;
};

} // namespace vrombo::physics
