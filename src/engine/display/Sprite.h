#pragma once

#include "engine/display/DisplayObject.h"

#include <span>
#include <vector>

namespace vrombo {

/// A container. It owns its children and draws them in order, the last on top.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    /// Makes a child and puts it on top: `auto cover = add<Quad>(720, 480, 0x000000);`
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Puts `child` on top, taking it from its present parent, which may be this one. Null and disposed objects are
    /// ignored; a child given to a disposed container is disposed.
    void addChild(DisplayObjectPtr child);
    /// The same at a place in the order, 0 being the bottom; an index beyond the top means the top.
    void addChildAt(DisplayObjectPtr child, std::size_t index);
    /// Does nothing if `child` is not a child of this container.
    void removeChild(DisplayObject& child);
    void removeChildren();
    void disposeChildren();

    /// A view that any change to the children ends.
    std::span<const DisplayObjectPtr> children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    /// -1 if `child` is not a child of this container.
    int childIndex(const DisplayObject& child) const;
    /// Whether `object` is this container or lies anywhere inside it.
    bool contains(const DisplayObject& object) const;

protected:
    void draw(Painter& painter) override;
    std::optional<Rect> measure(const Transform& space) const override;
    DisplayObject* pick(Vec2 point) override;

private:
    void disposeDescendants() final { disposeChildren(); }
    DisplayObjectPtr detach(DisplayObject& child);

    std::vector<DisplayObjectPtr> children_;
};

} // namespace vrombo
