#pragma once

#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"
#include "game/data/LevelRecord.h"

namespace vrombo {

/// A world object that the builder makes from one record of a level.
class LevelObject : public GameObject {
public:
    /// Makes `body` and `graphic`. Throws for a record that cannot be built, and then leaves the world as it was.
    virtual void create(const ObjectRecord& record) = 0;

    /// True for a hinge, motor or mover that found no body under its point, and so never does anything.
    virtual bool isUnattached() const { return false; }

protected:
    /// Shows or hides `graphic`, if there is one.
    void setVisible(bool visible);

    /// Puts `body`, if there is one, into the simulation or takes it out.
    void setSolid(bool solid);

    /// Makes `graphic` follow the loose `body`, and remembers where that body starts.
    void setupLooseBody();

    /// Stops such a body and puts it back there, with its picture.
    void resetLooseBody();
};

} // namespace vrombo
