#pragma once

#include "engine/display/Button.h"
#include "game/gui/common/Widgets.h"

namespace vrombo {

/// What the modal dialogs share. The screen dims and a panel slides in from the right; the first answer slides the
/// dialog out to the left, where it disposes of itself.
class Dialog : public Sprite {
public:
    /// Opens a dialog on top of `parent`, in the middle of the stage wherever the parent has its origin.
    template <class Popup, class... Args>
    static std::shared_ptr<Popup> open(Sprite& parent, Args&&... args) {
        auto popup = parent.add<Popup>(std::forward<Args>(args)...);
        popup->setPosition(parent.globalToLocal(stageCenter()));
        return popup;
    }

protected:
    Dialog();

    Image& bg() const { return *bg_; }
    /// Holds the texts, pictures and buttons.
    Sprite& controls() const { return *controls_; }

    /// Brings the panel and the controls in.
    void show();

    /// Makes `button` one of the answers.
    void answerWith(Button& button, std::function<void()> answer);
    /// An answer with a plain button at that entry of the GUI layout.
    void addAnswer(std::string_view element, std::string_view label, std::function<void()> answer);

private:
    void hide();

    std::shared_ptr<Image> bg_;
    std::shared_ptr<Sprite> controls_;
    bool answered_ = false;
};

/// A question with "Yes" and "No".
class YesNoPopup : public Dialog {
public:
    /// `isStar` adds a picture of the star that a yes brings.
    YesNoPopup(std::string_view text, const Callback<bool>& callback, bool isStar = false);
};

/// A message with "OK".
class InfoPopup : public Dialog {
public:
    explicit InfoPopup(std::string_view text, Callback<> callback = {});
};

} // namespace vrombo
