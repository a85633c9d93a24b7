/*
 * Ties a particle system to a physics body. The constructor loads the emitter and leaves it
 * paused, `activate` and `deactivate` switch it, and `update` moves it to the body and advances
 * it. `system_` is null if the assets were missing or after `release`, and the methods then do
 * nothing with it.
 */
#include "game/race/effects/ParticlesObject.h"

#include "engine/assets/AssetManager.h"
#include "engine/effects/ParticleSystem.h"
#include "game/assets/AssetsStorage.h"
#include "game/race/world/ObjectTypes.h"

namespace vrombo {

ParticlesObject::ParticlesObject(physics::BodyPtr source, const std::string& key) : source_(std::move(source)) {
    type = ObjectTypes::CAR;
    AssetsStorage& assets = AssetsStorage::instance();
    const auto xml = assets.getAssetsManager(AssetsStorage::UN).getXml(key);
    const TexturePtr texture = assets.getByKey(key, AssetsStorage::UN);
    if (!xml || !texture)
        return;
    graphic = system_ = std::make_shared<ParticleSystem>(EmitterConfig::parse(*xml), texture);
    system_->start();
    system_->leaveClock(); // the race alone moves it, so that it stands still in a pause
    system_->pause();
}

void ParticlesObject::activate() {
    if (system_)
        system_->resume();
}

void ParticlesObject::deactivate() {
    if (system_)
        system_->pause();
}

void ParticlesObject::update(double time) {
    if (!system_)
        return;
    // Set before advancing, so that new particles start from where the body is now.
    system_->emitter = source_->position();
    system_->advanceTime(time);
}

void ParticlesObject::release() {
    system_.reset();
    GameObject::release();
}

} // namespace vrombo
