#pragma once

#include "base/Vec2.h"
#include "engine/physics/Body.h"

#include <vector>

namespace vrombo::physics {

/// Bodies that enter and leave a space together. The joints between them follow by themselves.
class Compound {
public:
    Compound() = default;
    Compound(const Compound&) = delete;
    Compound& operator=(const Compound&) = delete;
    /// Takes its bodies out of the space.
    ~Compound();

    /// The body enters the compound's space, if there is one. Adding a member again does nothing.
    void add(Body& body);
    /// The body leaves the compound and the space. Does nothing for a body that is no member.
    void remove(Body& body);

    const std::vector<BodyPtr>& bodies() const { return bodies_; }
    Space* space() const { return space_; }

    double mass() const;
    Vec2 worldCenterOfMass() const;

private:
    friend class Space;

    std::vector<BodyPtr> bodies_;
    Space* space_ = nullptr;
};

} // namespace vrombo::physics
