#pragma once

#include "game/assets/GraphicUtil.h"

namespace vrombo {

class Armature;
class ParticleSystem;

/// What a button does under a finger.
enum class Press { Shrinks, KeepsStill };

/// The pictures of a loaded set with their pivots and places: what a screen is built from. It refers to the set and
/// its tables, and is not for keeping.
class ScreenArt {
public:
    ScreenArt(const AssetManager& assets, const PivotTable& pivots, const LayoutTable& layout)
        : assets_(assets), pivots_(pivots), layout_(layout) {}

    /// The GUI set, which is there from boot on.
    static ScreenArt gui();
    /// The universal race set, which is there from the first race on.
    static ScreenArt race();

    bool has(std::string_view picture) const;
    /// A picture that the set lacks is logged and left blank, so that the screen goes on without it.
    TexturePtr texture(std::string_view picture) const;
    Vec2 pivot(std::string_view picture) const { return pivots_[picture]; }

    const LayoutTable& layout() const { return layout_; }
    const LayoutEntry& operator[](std::string_view element) const { return layout_[element]; }

    /// A picture that takes no touches, at `place` or else at the layout entry of its own name.
    std::shared_ptr<Image> addImage(Sprite& parent, std::string_view picture) const;
    std::shared_ptr<Image> addImage(Sprite& parent, std::string_view picture, const LayoutEntry& place) const;

    std::shared_ptr<Button> addButton(Sprite& parent, std::string_view picture, const LayoutEntry& place,
                                      Press press = Press::Shrinks) const;

    /// A picture at twice its size that fills the stage of a centred `parent` and takes its touches.
    void addBackdrop(Sprite& parent, std::string_view picture) const;

    /// An armature of the set's "skeleton". Throws when that is missing or broken.
    std::shared_ptr<Armature> addArmature(Sprite& parent, std::string_view name) const;

    /// The flames of the burning rider's head, not yet started. Throws when the set has no emitter for them.
    std::shared_ptr<ParticleSystem> addHeadFlames(Sprite& parent) const;

private:
    const AssetManager& assets_;
    const PivotTable& pivots_;
    const LayoutTable& layout_;
};

} // namespace vrombo
