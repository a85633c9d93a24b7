#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Texture.h"
#include "engine/skeleton/SkeletonData.h"

namespace vrombo {

/// A figure of jointed pictures, which moves only as its owner advances it:
///
///     auto rider = add<Armature>(SkeletonData::parse(xml).armature("biker"),
///                                [&](const std::string& name) { return atlas.getTexture(name); });
///     rider->play("ride");
class Armature : public DisplayObject {
public:
    using PictureSource = std::function<TexturePtr(const std::string& name)>;

    /// Keeps what it needs of both arguments. Throws if a picture is missing.
    Armature(ArmatureData data, const PictureSource& pictures);

    /// Shows the start of an animation, which loops as its data says unless `loop` decides. Throws for an unknown name.
    void play(std::string_view animation, std::optional<bool> loop = std::nullopt);
    void advanceTime(double seconds);

    /// Where a bone is now, in the armature's space. Throws for an unknown name.
    Vec2 bonePosition(std::string_view bone) const;

protected:
    void onDispose() override;
    void draw(Painter& painter) override;
    std::optional<Rect> measure(const Transform& space) const override;

private:
    struct Bone {
        TexturePtr picture;
        BonePose pose;
    };
    struct Placement {
        Transform transform;
        double alpha = 1;
    };

    void pose();
    Placement place(std::size_t bone) const;
    Placement placePicture(std::size_t bone) const;

    ArmatureData data_;
    std::vector<Bone> bones_;
    const AnimationData* animation_ = nullptr;
    double time_ = 0; // s
    bool loop_ = false;
};

} // namespace vrombo
