#pragma once

#include "framework/graphics/Picture.h"

#include <span>
#include <string_view>

namespace vrombo {

/// Owns pictures and draws them in order, the last on top.
class PictureContainer : public Picture {
public:
    ~PictureContainer() override { removeChildren(); }

    /// Takes `child` from its present parent.
    void addChild(PicturePtr child);
    void removeChildren();

    std::span<const PicturePtr> children() const { return children_; }
    /// The first child of that name, or null.
    PicturePtr childByName(std::string_view childName) const;

    Rect bounds(const Transform& space) const override;

protected:
    Rect paintedBounds(const Transform& space) const override;
    void paint(Bitmap& target, const Transform& space) const override;

private:
    std::vector<PicturePtr> children_;
};

/// A container whose children change from frame to frame. Frames are counted from 1.
class PictureClip : public PictureContainer {
public:
    /// Appends a frame, which shows these children. One child may appear in many frames.
    void addFrame(std::vector<PicturePtr> shown);

    int totalFrames() const { return static_cast<int>(frames_.size()); }
    /// 0 while there is no frame.
    int currentFrame() const { return current_; }
    /// Throws if there is no such frame.
    void gotoAndStop(int frame);

private:
    std::vector<std::vector<PicturePtr>> frames_;
    int current_ = 0;
};

} // namespace vrombo
