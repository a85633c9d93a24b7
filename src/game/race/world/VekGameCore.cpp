/*
 * Adds activation groups, checkpoints and an animation clock to the base core. Objects are indexed
 * by the interfaces they implement as they are added, and `activate` and `restartFromSafePoint`
 * work through those indexes. The indexes hold plain pointers, so `release` empties them before
 * the base class does its own release.
 */
#include "game/race/world/VekGameCore.h"

#include "game/race/physics/VekPhysics.h"
#include "game/race/world/VekGameView.h"

namespace vrombo {

VekGameCore& VekGameCore::instance() {
    static VekGameCore world;
    return world;
}

VekGameCore::VekGameCore() : GameCore(std::make_unique<VekGameView>(), std::make_unique<VekPhysics>()) {}

VekGameView& VekGameCore::view() const {
    return static_cast<VekGameView&>(GameCore::view());
}

void VekGameCore::update(double time) {
    clock_.advanceTime(time);
    GameCore::update(time);
}

void VekGameCore::restart() {
    rewinding.dispatch(std::nullopt);
    GameCore::restart();
}

void VekGameCore::release() {
    clock_.purge();
    car = nullptr;
    groups_.clear();
    safed_.clear();
    GameCore::release();
}

void VekGameCore::activate(int id, bool value) {
    // Looked up with `find`, so an id without members is ignored and leaves no empty group behind.
    if (const auto group = groups_.find(id); group != groups_.end())
        for (IActivatable* member : group->second)
            member->activate(value);
}

void VekGameCore::initialDeactivate() {
    for (const auto& [id, members] : groups_)
        for (IActivatable* member : members)
            if (!member->isActive())
                member->activate(false);
}

void VekGameCore::restartFromSafePoint(int safeId) {
    rewinding.dispatch(safeId);
    for (ISafed* object : safed_)
        if (object->safeId == safeId)
            object->review();
}

void VekGameCore::added(GameObject& object) {
    // The two casts are separate tests because an object may be both switchable and tied to a
    // checkpoint.
    if (auto* member = dynamic_cast<IActivatable*>(&object))
        groups_[member->id].push_back(member);
    if (auto* safed = dynamic_cast<ISafed*>(&object))
        safed_.push_back(safed);
}

} // namespace vrombo
