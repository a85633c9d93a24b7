/*
 * Membership and simulation change together here: a body that joins or leaves also enters or
 * leaves the compound's space, and a body belongs to one compound at a time.
 */
#include "engine/physics/Compound.h"

#include "engine/physics/Space.h"

namespace vrombo::physics {

Compound::~Compound() {
    if (space_)
        space_->remove(*this);
    for (const BodyPtr& body : bodies_)
        body->compound_ = nullptr;
}

void Compound::add(Body& body) {
    if (body.compound_ == this)
        return;
    // Leaving the old compound may drop the last other reference, so this one keeps the body alive
    // until it is stored.
    BodyPtr held = body.shared_from_this();
    if (body.compound_)
        body.compound_->remove(body);
    else if (body.space_)
        body.space_->leave(body);
    if (space_)
        space_->enter(body);
    body.compound_ = this;
    bodies_.push_back(std::move(held));
}

void Compound::remove(Body& body) {
    if (body.compound_ != this)
        return;
    if (space_)
        space_->leave(body);
    body.compound_ = nullptr;
    std::erase(bodies_, body.shared_from_this());
}

double Compound::mass() const {
    double sum = 0;
    for (const BodyPtr& body : bodies_)
        sum += body->mass();
    return sum;
}

Vec2 Compound::worldCenterOfMass() const {
    Vec2 moment;
    for (const BodyPtr& body : bodies_)
        moment += body->worldCenterOfMass() * body->mass();
    const double total = mass();
    // An empty compound has no mass and yields the origin.
    return total > 0 ? moment / total : Vec2{};
}

} // namespace vrombo::physics
