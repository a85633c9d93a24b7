#pragma once

#include "base/Vec2.h"

#include <string>
#include <string_view>
#include <vector>

namespace vrombo {

struct XmlElement;

/// A bone's place in the space of its parent.
struct BonePose {
    Vec2 position;
    double rotation = 0; ///< radians
    Vec2 scale{1, 1};
    double alpha = 1;
};

/// How a pose moves from a key to the next.
enum class KeyEase { Linear, Smooth, In, Out, Step };

struct BoneKey {
    double time = 0; ///< s
    BonePose pose;
    KeyEase ease = KeyEase::Linear;
};

struct BoneData {
    std::string name;
    int parent = -1;     ///< index of the parent bone; -1 for none
    std::string picture; ///< a frame of the atlas; empty for a bare joint
    Vec2 pivot;          ///< the point of the picture that sits on the bone
    BonePose rest;
};

struct AnimationData {
    std::string name;
    double duration = 0; ///< s
    bool loop = true;
    std::vector<std::vector<BoneKey>> tracks; ///< by bone index; empty for a bone that rests
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones; ///< in drawing order, bottom first
    std::vector<AnimationData> animations;

    /// Throws if there is no bone of that name.
    int boneIndex(std::string_view bone) const;
};

/// The content of a "skeleton.xml":
///
///     <skeleton>
///       <armature name="biker">
///         <bone name="wheel" parent="frame" picture="wheel" pivotX="18" pivotY="18" x="-36" y="22"/>
///         <bone name="frame" picture="base" pivotX="50" pivotY="30"/>
///         <animation name="ride" duration="2" loop="true">
///           <track bone="wheel">
///             <key time="0" ease="smooth"/>
///             <key time="2" rotation="720"/>
///           </track>
///         </animation>
///       </armature>
///     </skeleton>
///
/// - Bones are drawn in the order listed, whatever their parents. `parent` and `picture` may be left out.
/// - A pose is `x`, `y`, `rotation` (degrees, clockwise), `scaleX`, `scaleY` and `alpha`, all relative to the parent
///   bone. On a bone it is the rest pose; a key takes from there whatever it leaves out.
/// - Lengths are logical pixels and times are seconds. Rotations are not wrapped: 0 to 720 is two turns.
/// - `ease` is the way to the next key: "linear" (the default), "smooth", "in", "out" or "step". A bone holds its first
///   key until that key's time and its last one afterwards, so a seamless loop ends on a copy of its first key.
struct SkeletonData {
    std::vector<ArmatureData> armatures;

    /// Reads the root element. Throws for unknown bones, circular parents, keys out of order and the like.
    static SkeletonData parse(const XmlElement& root);

    /// Throws if there is none of that name.
    const ArmatureData& armature(std::string_view name) const;
};

} // namespace vrombo
