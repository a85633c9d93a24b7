#pragma once

#include "base/Rect.h"
#include "base/Signal.h"
#include "base/Transform.h"
#include "engine/display/Touch.h"
#include "engine/render/BlendMode.h"

#include <functional>
#include <memory>
#include <optional>

namespace vrombo {

class Painter;
class Sprite;
class Stage;

/// A node of the display tree. Always made with `std::make_shared` (or `Sprite::add`); its parent owns it.
///
/// The pose is plain data, to be assigned or tweened freely: the object's `pivot` is put at (x, y) of its parent, and
/// it is scaled and turned about that point.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    double x = 0;
    double y = 0;
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< radians, clockwise
    double alpha = 1;    ///< an object at alpha 0 still takes touches
    bool visible = true; ///< a hidden object takes none
    bool touchable = true;
    BlendMode blendMode = BlendMode::Auto;

    /// Touches that began on this object or on a descendant, whose listeners come first. Whoever saw a touch begin
    /// sees it end, even if the target has been hidden or removed meanwhile.
    Signal<const Touch&> touched;

    Vec2 position() const { return {x, y}; }
    void setPosition(Vec2 position) { setPosition(position.x, position.y); }
    void setPosition(double newX, double newY) {
        x = newX;
        y = newY;
    }
    void setPivot(Vec2 pivot) {
        pivotX = pivot.x;
        pivotY = pivot.y;
    }
    void setScale(double scale) { scaleX = scaleY = scale; }
    /// Puts the pivot at the centre of `localBounds()`.
    void centerPivot();

    /// The size of `bounds()`, so with scale and rotation.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// Sets the scale that gives the unturned object this size; a mirrored object stays mirrored.
    void setWidth(double width);
    void setHeight(double height);

    /// The box around the object, hidden children included: in its own space, in its parent's, and on the stage.
    Rect localBounds() const;
    Rect bounds() const;
    Rect globalBounds() const;

    /// From this object's space to its parent's.
    Transform transform() const;
    /// From this object's space to the stage.
    Transform globalTransform() const;
    Vec2 localToGlobal(Vec2 point) const;
    Vec2 globalToLocal(Vec2 point) const;

    Sprite* parent() const { return parent_; }
    /// Null while the object is off the stage.
    Stage* stage() const;
    /// Leaves the parent. If that was the only owner, the object is freed at the end of the frame.
    void removeFromParent();

    /// The topmost visible and touchable object at `point` of this object's space, or null.
    DisplayObject* hitTest(Vec2 point);

    /// Calls `listener` with the real time in seconds since the last frame, on every frame on which this object is on
    /// the stage, for as long as `owner` lasts.
    void onEnterFrame(const Scope& owner, std::function<void(double)> listener);
    /// Calls `listener` whenever a touch begins on this object.
    void onTouchBegan(const Scope& owner, std::function<void()> listener);

    /// Owns the callbacks that act on this object; closed by `dispose()`.
    Scope& scope() { return scope_; }

    /// Dead now, with all its children: off the stage and deaf. The memory goes at the end of the frame at the
    /// earliest, so an object may dispose itself from its own listener. A second call does nothing.
    void dispose();
    bool disposed() const { return disposed_; }

    /// Draws the object with its pose, if it is visible.
    void render(Painter& painter);

protected:
    /// Runs once, in `dispose()`, while the children are still alive. An override lets go of what it holds.
    virtual void onDispose() {}

    /// Draws in the object's own space.
    virtual void draw(Painter& painter) = 0;
    /// The box around the object as seen through `space`; none if it has no extent.
    virtual std::optional<Rect> measure(const Transform& space) const = 0;
    /// `hitTest` of an object known to be visible and touchable. By default the object is hit inside its box.
    virtual DisplayObject* pick(Vec2 point);

private:
    friend class Sprite;

    virtual void disposeDescendants() {}

    Sprite* parent_ = nullptr;
    Scope scope_;
    Scope life_; ///< ends only with the object, whereas anyone may cancel `scope_`
    bool disposed_ = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

} // namespace vrombo
