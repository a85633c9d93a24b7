/*
 * Measures and draws a tree of pictures by walking down it. At each level `space *
 * child->transform()` takes a child's coordinates to the target's, so bounds and drawing agree on
 * its place. A clip swaps its whole child list for that of a frame, through the same calls that
 * keep the parent links right.
 */
#include "framework/graphics/PictureContainer.h"

#include "base/Error.h"

namespace vrombo {

void PictureContainer::addChild(PicturePtr child) {
    // A child that is already in this container is moved to the end, and so to the top.
    if (child->parent_)
        std::erase(child->parent_->children_, child);
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void PictureContainer::removeChildren() {
    // A picture held elsewhere may outlive this container, so its link back must be cleared.
    for (const PicturePtr& child : children_)
        child->parent_ = nullptr;
    children_.clear();
}

PicturePtr PictureContainer::childByName(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &Picture::name);
    return found == children_.end() ? nullptr : *found;
}

Rect PictureContainer::bounds(const Transform& space) const {
    Rect all;
    for (const PicturePtr& child : children_)
        all = all.united(child->bounds(space * child->transform()));
    return all;
}

Rect PictureContainer::paintedBounds(const Transform& space) const {
    Rect all;
    // A child that is empty without filters adds nothing, whatever margin its filters would have.
    for (const PicturePtr& child : children_)
        if (const Transform childSpace = space * child->transform(); !child->bounds(childSpace).empty())
            all = all.united(child->fullBounds(childSpace));
    return all;
}

void PictureContainer::paint(Bitmap& target, const Transform& space) const {
    for (const PicturePtr& child : children_)
        child->draw(target, space * child->transform());
}

void PictureClip::addFrame(std::vector<PicturePtr> shown) {
    frames_.push_back(std::move(shown));
    // The first frame is shown as soon as it is added; later ones leave the display alone.
    if (current_ == 0)
        gotoAndStop(1);
}

void PictureClip::gotoAndStop(int frame) {
    if (frame < 1 || frame > totalFrames())
        throw Error("a clip of {} frames has no frame {}", totalFrames(), frame);
    current_ = frame;
    // This also drops children that were added directly and not through a frame.
    removeChildren();
    for (const PicturePtr& child : frames_[frame - 1])
        addChild(child);
}

} // namespace vrombo
