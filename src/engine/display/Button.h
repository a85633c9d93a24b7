#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace vrombo {

/// A picture that can be pressed. Captions, icons and wider touch areas are added as children.
class Button : public Sprite {
public:
    /// While held, the button shows `downTexture`; without one it shrinks a little, children and all.
    explicit Button(TexturePtr upTexture, TexturePtr downTexture = nullptr);

    /// A touch that began on the button was lifted on or near it, with the button still on show and touchable.
    Signal<> pressed;

    /// A disabled button is half transparent and cannot be pressed.
    bool enabled = true;

    const TexturePtr& upTexture() const { return upTexture_; }
    bool isDown() const { return down_; }

protected:
    void onDispose() override;
    void draw(Painter& painter) override;

private:
    void follow(const Touch& touch);
    void setDown(bool down);
    bool usable() const;

    TexturePtr upTexture_;
    TexturePtr downTexture_;
    std::shared_ptr<Image> face_;
    std::optional<int> touchId_;
    bool down_ = false;
    Scope listening_;
};

} // namespace vrombo
