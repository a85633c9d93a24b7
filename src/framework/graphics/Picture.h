#pragma once

#include "base/Transform.h"
#include "engine/text/Filter.h"

#include <memory>
#include <string>
#include <vector>

namespace vrombo {

class PictureContainer;

/// A node of a picture that is drawn on the CPU, into a bitmap. Its pose is in the space of its parent.
class Picture {
public:
    Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< degrees, clockwise
    bool visible = true;
    /// Their lengths are pixels of the bitmap drawn into: they neither scale nor turn with the picture.
    std::vector<Filter> filters;

    PictureContainer* parent() const { return parent_; }

    Transform transform() const;
    /// From this picture's space to that of another in the same tree.
    Transform transformTo(const Picture& other) const;

    /// The box around the picture as seen through `space`, without filters.
    virtual Rect bounds(const Transform& space) const = 0;
    /// The same with all that its filters and those of its descendants draw.
    Rect fullBounds(const Transform& space) const;

    /// Draws the picture, if it is visible; `space` takes its coordinates to the bitmap's.
    void draw(Bitmap& target, const Transform& space) const;

protected:
    /// What `paint` may touch.
    virtual Rect paintedBounds(const Transform& space) const { return bounds(space); }
    /// Draws without the picture's own filters.
    virtual void paint(Bitmap& target, const Transform& space) const = 0;

private:
    friend class PictureContainer;

    Transform transformToRoot() const;

    PictureContainer* parent_ = nullptr;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace vrombo
