#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace vrombo {

/// The one sound button, which moves to whichever screen shows it. A touch steps through the sound modes.
class SfxButton : public Sprite {
public:
    enum class Plate { Hidden, Shown };

    /// Needs the GUI set.
    static SfxButton& instance();
    SfxButton();

    /// Whoever shows the button hides it again before disposing of `screen`.
    void show(Vec2 position, Sprite& screen, Plate plate = Plate::Hidden);
    void hide();

private:
    void showMode();

    std::shared_ptr<Image> bg_;
    std::shared_ptr<Image> tracks_on_;
    std::shared_ptr<Image> sfx_on_;
    std::shared_ptr<Image> mute_;
};

} // namespace vrombo
