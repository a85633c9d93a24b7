#pragma once

// What a world object may take part in. An object implements any subset, and the world finds out which when the
// object is added.

namespace vrombo {

/// Advanced on every world update, in the order the objects were added.
class IUpdated {
public:
    virtual ~IUpdated() = default;
    virtual void update(double time) = 0;
};

/// Goes back to the state of the level start without being rebuilt.
class IRestarted {
public:
    virtual ~IRestarted() = default;
    virtual void restart() = 0;
};

/// Switched together with every other object of its activation group.
class IActivatable {
public:
    virtual ~IActivatable() = default;
    virtual void activate(bool value) = 0;

    /// Whether the object starts switched on. One that does not is switched off once, when the level is built.
    virtual bool isActive() const { return true; }

    /// The activation group; must not change once the object is in the world. Nothing switches a negative one.
    int id = 0;
};

/// Put back when the player revives at the checkpoint that it belongs to.
class ISafed {
public:
    virtual ~ISafed() = default;
    virtual void review() = 0;

    /// The id of that checkpoint.
    int safeId = 0;
};

} // namespace vrombo
