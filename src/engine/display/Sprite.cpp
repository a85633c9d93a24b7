/*
 * Keeps an ordered list of children that it shares ownership of, while each child points back with
 * a plain `parent_`. addChildAt() and detach() change both sides together, and the other calls
 * that add or remove go through them. Drawing runs from the bottom up and picking from the top
 * down.
 */
#include "engine/display/Sprite.h"

#include "base/Error.h"
#include "engine/app/Device.h"

#include <algorithm>

namespace vrombo {

Sprite::~Sprite() {
    // Others may still hold a child, which must not be left pointing to a destroyed parent.
    for (const DisplayObjectPtr& child : children_)
        child->parent_ = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), children_.size());
}

void Sprite::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child || child->disposed())
        return;
    if (disposed()) {
        child->dispose();
        return;
    }
    // Climbs from this container to the root. Accepting an ancestor, or the container itself,
    // would close a ring of owners and of parents.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->parent_)
        if (ancestor == child.get())
            throw Error("a display object cannot be put inside itself");

    // Detaching comes before the index is limited, because the child may come from this very list.
    // Moving A to the top of A, B, C asks for index 3; two children are left by then, so it
    // becomes 2 and gives B, C, A.
    if (child->parent_)
        child->parent_->detach(*child);
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())),
                     std::move(child));
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this)
        return;
    DisplayObjectPtr removed = detach(child);
    if (hasDevice())
        device().graveyard().bury(std::move(removed));
}

DisplayObjectPtr Sprite::detach(DisplayObject& child) {
    // The child must be in the list, since an index of -1 would point before its start. Both
    // callers make sure of that through `parent_`.
    const auto slot = children_.begin() + childIndex(child);
    DisplayObjectPtr detached = std::move(*slot);
    children_.erase(slot);
    detached->parent_ = nullptr;
    return detached;
}

void Sprite::removeChildren() {
    while (!children_.empty())
        removeChild(*children_.back());
}

void Sprite::disposeChildren() {
    while (!children_.empty()) {
        // A copy of the pointer, since disposing may take the child out of the list and release it
        // there.
        const DisplayObjectPtr child = children_.back();
        child->dispose();
        removeChild(*child); // still here if it is its own disposal that has led to this one
    }
}

int Sprite::childIndex(const DisplayObject& child) const {
    // Searching from the top finds the last child at once, which is the one that removeChildren()
    // and disposeChildren() take.
    int index = static_cast<int>(children_.size()) - 1;
    while (index >= 0 && children_[index].get() != &child)
        --index;
    return index;
}

bool Sprite::contains(const DisplayObject& object) const {
    return &object == this || (object.parent_ && contains(*object.parent_));
}

void Sprite::draw(Painter& painter) {
    for (const DisplayObjectPtr& child : children_)
        child->render(painter);
}

std::optional<Rect> Sprite::measure(const Transform& space) const {
    std::optional<Rect> all;
    // Children without bounds are left out, so that an empty one does not stretch the result.
    for (const DisplayObjectPtr& child : children_)
        if (const std::optional<Rect> box = child->measure(space * child->transform()))
            all = all ? all->united(*box) : *box;
    return all;
}

DisplayObject* Sprite::pick(Vec2 point) {
    // The point is in this container's space and goes through the inverse of each child's
    // transform to reach the child's own.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest((*child)->transform().inverted().apply(point)))
            return hit;
    return nullptr;
}

} // namespace vrombo
