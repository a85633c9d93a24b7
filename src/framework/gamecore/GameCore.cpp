#include "framework/gamecore/GameCore.h"

#include <utility>

namespace vrombo {

GameCore::GameCore(std::unique_ptr<GameView> view, std::unique_ptr<GamePhysics> physics)
    : view_(std::move(view)), physics_(std::move(physics)) {}

GameCore::~GameCore() = default;

void GameCore::start() {
    view_->start();
    physics_->start();
}

void GameCore::add(std::shared_ptr<GameObject> object) {
    if (!object)
        return;
    // The physics goes first: it alone may refuse the object, which must then leave no trace.
    if (object->body)
        physics_->add(*object);
    if (object->graphic)
        view_->add(*object);
    if (auto* updated = dynamic_cast<IUpdated*>(object.get()))
        updated_.push_back(updated);
    if (auto* restarted = dynamic_cast<IRestarted*>(object.get()))
        restarted_.push_back(restarted);
    added(*objects_.emplace_back(std::move(object)));
}

void GameCore::update(double time) {
    physics_->update(time);
    for (std::size_t i = 0; i < updated_.size(); ++i) // by index, since the list may grow on the way
        updated_[i]->update(time);
}

void GameCore::restart() {
    for (std::size_t i = 0, count = restarted_.size(); i < count; ++i)
        restarted_[i]->restart();
}

void GameCore::release() {
    // Objects point at each other, so none is freed before all are released.
    const auto released = std::exchange(objects_, {});
    for (const auto& object : released)
        object->release();
    updated_.clear();
    restarted_.clear();
    view_->release();
    physics_->release();
}

} // namespace vrombo
