/*
 * Turns the XML tree of a skeleton into plain data, replacing the names of bones with indices as
 * it goes. For each armature the bones come first, since animations need their count, their
 * indices and their rest poses. Whatever breaks a rule throws, so a caller of `parse` gets a whole
 * skeleton or none. The checks made here are what playback relies on: no circular parents, keys in
 * order and durations above zero.
 */
#include "engine/skeleton/SkeletonData.h"

#include "base/Error.h"
#include "base/Math.h"
#include "base/Xml.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace vrombo {
namespace {

// The view is lazy and refers to the parent's children, so the element must outlive the loop over
// it.
auto childrenNamed(const XmlElement& parent, std::string_view name) {
    return parent.children | std::views::filter([name](const XmlElement& child) { return child.name == name; });
}

// The fallback's rotation goes to degrees and back because the attribute is in degrees. Nothing is
// wrapped: 720 becomes about 12.57 radians, which keeps both turns.
BonePose readPose(const XmlElement& element, const BonePose& fallback) {
    return {{element.number("x", fallback.position.x), element.number("y", fallback.position.y)},
            toRadians(element.number("rotation", toDegrees(fallback.rotation))),
            {element.number("scaleX", fallback.scale.x), element.number("scaleY", fallback.scale.y)},
            element.number("alpha", fallback.alpha)};
}

KeyEase readEase(const XmlElement& key) {
    constexpr std::array<std::pair<std::string_view, KeyEase>, 5> EASES{{{"linear", KeyEase::Linear},
                                                                         {"smooth", KeyEase::Smooth},
                                                                         {"in", KeyEase::In},
                                                                         {"out", KeyEase::Out},
                                                                         {"step", KeyEase::Step}}};
    const std::string_view wanted = key.attribute("ease").value_or("linear");
    for (const auto& [name, ease] : EASES)
        if (name == wanted)
            return ease;
    throw Error("there is no ease \"{}\"", wanted);
}

void readBones(const XmlElement& element, ArmatureData& armature) {
    for (const XmlElement& bone : childrenNamed(element, "bone")) {
        // `boneIndex` returns the first match, so a second bone of the same name could never be
        // reached.
        if (std::ranges::count(armature.bones, bone.text("name"), &BoneData::name) > 0)
            throw Error("there are two bones \"{}\"", bone.text("name"));
        armature.bones.push_back({.name = std::string(bone.text("name")),
                                  .picture = std::string(bone.attribute("picture").value_or("")),
                                  .pivot = {bone.number("pivotX", 0), bone.number("pivotY", 0)},
                                  .rest = readPose(bone, {})});
    }
    // Parents are linked in a second pass, when every bone has its index, since a bone may name
    // one that is listed after it.
    for (const XmlElement& bone : childrenNamed(element, "bone")) {
        const std::string_view parentName = bone.attribute("parent").value_or("");
        if (parentName.empty())
            continue;
        const int child = armature.boneIndex(bone.text("name"));
        const int parent = armature.boneIndex(parentName);
        // Climbs from the new parent; meeting the child means that the link would close a circle.
        // If a already hangs from b and b now names a, the climb goes from a to b and throws. The
        // links made so far hold no circle, so the climb ends.
        for (int ancestor = parent; ancestor >= 0; ancestor = armature.bones[ancestor].parent)
            if (ancestor == child)
                throw Error("the bone \"{}\" is its own ancestor", bone.text("name"));
        armature.bones[child].parent = parent;
    }
}

AnimationData readAnimation(const XmlElement& element, const ArmatureData& armature) {
    // Anything but "false" loops, and so does a missing attribute.
    AnimationData animation{std::string(element.text("name")), element.number("duration"),
                            element.attribute("loop") != "false"};
    if (animation.duration <= 0)
        throw Error("the animation \"{}\" has no duration", animation.name);
    // One track for each bone, keyed or not, because `Armature::pose` looks them up by bone index.
    animation.tracks.resize(armature.bones.size());
    for (const XmlElement& track : childrenNamed(element, "track")) {
        const int bone = armature.boneIndex(track.text("bone"));
        // A second track for the same bone adds to the first one's keys, and the order is then
        // checked across both.
        std::vector<BoneKey>& keys = animation.tracks[bone];
        for (const XmlElement& key : childrenNamed(track, "key"))
            keys.push_back({key.number("time"), readPose(key, armature.bones[bone].rest), readEase(key)});
        // The search in `poseAt` needs this order. Equal times pass and make a jump: with keys at
        // 0, 1, 1 and 2, the pose leaps at 1 from the second key to the third.
        if (!std::ranges::is_sorted(keys, {}, &BoneKey::time))
            throw Error("the keys of \"{}\" in \"{}\" are out of order", track.text("bone"), animation.name);
    }
    return animation;
}

} // namespace

int ArmatureData::boneIndex(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &BoneData::name);
    if (found == bones.end())
        throw Error("the armature \"{}\" has no bone \"{}\"", name, bone);
    return static_cast<int>(found - bones.begin());
}

SkeletonData SkeletonData::parse(const XmlElement& root) {
    if (root.name != "skeleton")
        throw Error("<{}> is not a skeleton", root.name);
    SkeletonData skeleton;
    for (const XmlElement& element : childrenNamed(root, "armature")) {
        ArmatureData& armature = skeleton.armatures.emplace_back();
        // Set before the bones are read, so that errors from `boneIndex` can name the armature.
        armature.name = element.text("name");
        readBones(element, armature);
        for (const XmlElement& animation : childrenNamed(element, "animation"))
            armature.animations.push_back(readAnimation(animation, armature));
    }
    return skeleton;
}

// The result lies inside this skeleton and goes with it; whoever needs it longer must copy it.
const ArmatureData& SkeletonData::armature(std::string_view name) const {
    const auto found = std::ranges::find(armatures, name, &ArmatureData::name);
    if (found == armatures.end())
        throw Error("the skeleton has no armature \"{}\"", name);
    return *found;
}

} // namespace vrombo
