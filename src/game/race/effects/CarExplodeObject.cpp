/*
 * Plays explosions from a pool of reusable objects. `get` hands one out, `activate` shows it and
 * stores the callbacks, and `update` advances the clip, reports its progress and finally lets
 * `retire` put it back. An explosion is in the pool only while idle, and the race world holds it
 * throughout.
 */
#include "game/race/effects/CarExplodeObject.h"

#include "engine/display/MovieClip.h"
#include "game/assets/AssetsStorage.h"
#include "game/assets/GraphicUtil.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/VekGameCore.h"

namespace vrombo {
namespace {

constexpr std::string_view ANIMATION = "car_exp_anim";
constexpr double FPS = 30;
constexpr double SCALE = 2;
constexpr int MAX_SIZE_FRAME = 4;

} // namespace

// Despite the name, the new object is not put in `pool`; the caller decides whether to use it or
// store it.
std::shared_ptr<CarExplodeObject> CarExplodeObject::createPooled() {
    auto explosion = std::make_shared<CarExplodeObject>();
    VekGameCore::instance().add(explosion);
    return explosion;
}

CarExplodeObject& CarExplodeObject::get() {
    if (pool.empty())
        return *createPooled();
    CarExplodeObject& explosion = *pool.back(); // the world keeps it alive
    pool.pop_back();
    return explosion;
}

CarExplodeObject::CarExplodeObject() {
    AssetsStorage& assets = AssetsStorage::instance();
    type = ObjectTypes::EFFECT;
    graphic = clip_ = GraphicUtil::createAnimation(nullptr, assets.getFramesByKey(ANIMATION, AssetsStorage::UN), FPS,
                                                   false, assets.pivots[ANIMATION]);
    if (clip_) {
        clip_->setScale(SCALE);
        clip_->visible = false;
    }
}

void CarExplodeObject::activate(double x, double y, Callback<> maxSizeCallback, Callback<> completeCallback) {
    active = true;
    maxSizeCallback_ = std::move(maxSizeCallback);
    completeCallback_ = std::move(completeCallback);
    if (clip_) {
        clip_->setPosition(x, y);
        clip_->visible = true;
        clip_->setCurrentFrame(0);
    }
}

void CarExplodeObject::update(double time) {
    if (!active)
        return;
    if (clip_)
        clip_->advanceTime(time);
    // Without a clip the explosion counts as ended at once, so both callbacks still come on the
    // first update. The short circuit below also keeps the null clip from being read.
    const bool ended = !clip_ || !clip_->isPlaying();
    if (ended || clip_->currentFrame() >= MAX_SIZE_FRAME)
        maxSizeCallback_.fire();
    // The callback above may have restarted or released this object; `active` is then false and it
    // must not retire again.
    if (ended && active) {
        // Taken out first because `retire` clears it. It fires last, so that it may already reuse
        // this explosion.
        Callback<> onComplete = std::move(completeCallback_);
        retire();
        onComplete.fire();
    }
}

void CarExplodeObject::restart() {
    // An idle explosion is already in the pool and would be entered twice.
    if (active)
        retire();
}

void CarExplodeObject::release() {
    active = false;
    maxSizeCallback_ = completeCallback_ = {};
    clip_.reset();
    // Otherwise `get` could hand out a released explosion that has no clip.
    std::erase(pool, shared_from_this());
    GameObject::release();
}

void CarExplodeObject::retire() {
    active = false;
    maxSizeCallback_ = completeCallback_ = {};
    if (clip_)
        clip_->visible = false;
    pool.push_back(shared_from_this());
}

} // namespace vrombo
