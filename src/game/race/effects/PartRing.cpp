/*
 * Runs a fixed ring of flying clips. `create` allocates them, `emit` restarts the one at
 * `partPos_` and moves on, and `update` plays, moves and hides them. `hasParts_` links the last
 * two, so that an idle ring costs next to nothing.
 */
#include "game/race/effects/PartRing.h"

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/assets/AssetsStorage.h"
#include "game/assets/GraphicUtil.h"

#include <utility>

namespace vrombo {
namespace {

constexpr double FPS = 30;

} // namespace

void PartRing::create(Sprite& layer, std::string_view key, double gravityY) {
    AssetsStorage& assets = AssetsStorage::instance();
    const std::vector<TexturePtr> frames = assets.getFramesByKey(key, AssetsStorage::UN);
    // The ring then stays empty, which turns `emit` and `update` into no-ops.
    if (frames.empty())
        return;
    gravityY_ = gravityY;
    parts_.resize(PART_COUNT);
    for (Part& part : parts_) {
        part.clip = GraphicUtil::createAnimation(nullptr, frames, FPS, false, assets.pivots[key]);
        part.clip->visible = false;
        part.clip->touchable = false;
        layer.addChild(part.clip);
    }
}

void PartRing::emit(Vec2 position, Vec2 velocity) {
    if (parts_.empty())
        return;
    Part& part = parts_[partPos_];
    // The 61st puff takes the first clip again, cutting it short if it still plays.
    partPos_ = (partPos_ + 1) % parts_.size();
    part.velocity = velocity;
    part.clip->setPosition(position);
    part.clip->visible = true;
    part.clip->setCurrentFrame(0);
    hasParts_ = true;
}

void PartRing::update(double time) {
    // The flag is lowered here and raised again below if a clip is still visible.
    if (!std::exchange(hasParts_, false))
        return;
    for (auto& [clip, velocity] : parts_) {
        if (!clip->visible)
            continue;
        clip->advanceTime(time);
        clip->visible = clip->isPlaying();
        // Moves by the old velocity before gravity changes it: from (-50, 0) with gravity -500, a
        // step of 0.1 s moves by (-5, 0) and leaves (-50, -50).
        clip->setPosition(clip->position() + velocity * time);
        velocity.y += gravityY_ * time;
        hasParts_ = hasParts_ || clip->visible;
    }
}

} // namespace vrombo
