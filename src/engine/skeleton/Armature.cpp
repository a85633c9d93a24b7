/*
 * Moves a tree of bones along keyed animations and draws their pictures. `play` and `advanceTime`
 * set the time, from which `pose` gives each bone a pose relative to its parent. Placements in the
 * armature's space are not stored: `place` works them out from the parents whenever something is
 * drawn, measured or asked for. Bones, their data and an animation's tracks share one index.
 */
#include "engine/skeleton/Armature.h"

#include "base/Error.h"
#include "engine/render/Painter.h"

namespace vrombo {
namespace {

double eased(KeyEase ease, double t) {
    switch (ease) {
    case KeyEase::Smooth: return t * t * (3 - 2 * t);
    case KeyEase::In: return t * t;
    case KeyEase::Out: return t * (2 - t);
    case KeyEase::Step: return 0;
    case KeyEase::Linear: break;
    }
    return t;
}

// Needs at least one key, in order of time. The search finds the first key later than `time`, so
// the division below is never by zero, and of two keys at the same time the second wins. With
// smooth keys at 0 and 2 s, time 0.5 gives 0.25, eased to 0.15625: a turn from 0 to 720 degrees
// stands at 112.5.
BonePose poseAt(std::span<const BoneKey> keys, double time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &BoneKey::time);
    if (next == keys.begin())
        return next->pose;
    const BoneKey& key = *std::prev(next);
    if (next == keys.end())
        return key.pose;
    const double t = eased(key.ease, (time - key.time) / (next->time - key.time));
    const BonePose& from = key.pose;
    const BonePose& to = next->pose;
    return {lerp(from.position, to.position, t), std::lerp(from.rotation, to.rotation, t),
            lerp(from.scale, to.scale, t), std::lerp(from.alpha, to.alpha, t)};
}

} // namespace

Armature::Armature(ArmatureData data, const PictureSource& pictures) : data_(std::move(data)) {
    for (const BoneData& bone : data_.bones) {
        bones_.push_back({bone.picture.empty() ? nullptr : pictures(bone.picture), bone.rest});
        if (!bone.picture.empty() && !bones_.back().picture)
            throw Error("the armature \"{}\" lacks its picture \"{}\"", data_.name, bone.picture);
    }
}

void Armature::play(std::string_view animation, std::optional<bool> loop) {
    const auto found = std::ranges::find(data_.animations, animation, &AnimationData::name);
    if (found == data_.animations.end())
        throw Error("the armature \"{}\" has no animation \"{}\"", data_.name, animation);
    // Points into `data_`, so the animations there must stay where they are. An unknown name has
    // thrown by now and left the running animation alone.
    animation_ = &*found;
    loop_ = loop.value_or(found->loop);
    time_ = 0;
    pose();
}

void Armature::advanceTime(double seconds) {
    if (!animation_)
        return;
    // With a duration of 2 s, a step of 0.3 from 1.9 wraps to 0.2 in a loop and otherwise stops at
    // 2. A duration of 0 would make the looped time NaN.
    time_ = loop_ ? std::fmod(time_ + seconds, animation_->duration) : std::min(time_ + seconds, animation_->duration);
    pose();
}

Vec2 Armature::bonePosition(std::string_view bone) const {
    return place(data_.boneIndex(bone)).transform.apply(Vec2{});
}

void Armature::pose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const std::vector<BoneKey>& keys = animation_->tracks[i];
        // A bone without keys goes back to rest, so nothing lingers from the animation before.
        bones_[i].pose = keys.empty() ? data_.bones[i].rest : poseAt(keys, time_);
    }
}

// Recurses up to a bone without a parent, so parents may come after their children in the list,
// but a circle would never end. Alphas multiply: 0.5 within 0.5 gives 0.25.
Armature::Placement Armature::place(std::size_t bone) const {
    const BonePose& own = bones_[bone].pose;
    const int parent = data_.bones[bone].parent;
    const Placement outer = parent < 0 ? Placement{} : place(parent);
    return {outer.transform * Transform::placing(own.position, own.rotation, own.scale), outer.alpha * own.alpha};
}

// The shift by the pivot comes first and puts that point of the picture on the joint. Child bones
// build on `place`, so a pivot does not move them.
Armature::Placement Armature::placePicture(std::size_t bone) const {
    const Placement joint = place(bone);
    return {joint.transform * Transform::translation(-data_.bones[bone].pivot), joint.alpha};
}

void Armature::onDispose() {
    for (Bone& bone : bones_)
        bone.picture.reset();
}

void Armature::draw(Painter& painter) {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Placement placement = placePicture(i);
        if (!bones_[i].picture || placement.alpha <= 0)
            continue;
        const Painter::Nested placed(painter, placement.transform, placement.alpha);
        painter.drawTexture(*bones_[i].picture);
    }
}

std::optional<Rect> Armature::measure(const Transform& space) const {
    Rect all;
    // Pictures with no alpha count here, though `draw` skips them.
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (const TexturePtr& picture = bones_[i].picture)
            all =
                all.united((space * placePicture(i).transform).apply(Rect{0, 0, picture->width(), picture->height()}));
    return all.empty() ? std::nullopt : std::optional(all);
}

} // namespace vrombo
