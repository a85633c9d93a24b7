/*
 * Tests what lies on top of the menu: a modal dialog and the curtain. Handlers append a letter to
 * a shared string, so its content shows which ones ran and in what order. The play button serves
 * as a probe: if the game is still in the menu after a tap on it, something above took the touch.
 */
#include "game/GameTest.h"
#include "game/gui/common/Dialog.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/gui/menu/MenuGUI.h"

namespace vrombo {
namespace {

class Overlay : public GameTest {
protected:
    void SetUp() override { game.bootToMenu(); }

    std::function<void()> note(char mark) {
        return [this, mark] { ran += mark; };
    }

    bool playIsOutOfReach() {
        game.tapOn(*game.top<MenuGUI>()->play_btn);
        game.advance(1);
        return game.state() == "Menu";
    }

    Scope owner;
    std::string ran;
};

TEST_F(Overlay, ADialogIsModalAndTakesOneAnswer) {
    const Callback<bool> answer(owner, [this](bool yes) { ran += yes ? 'y' : 'n'; });
    const std::weak_ptr<YesNoPopup> dialog = Dialog::open<YesNoPopup>(*game.top<MenuGUI>(), "Well?", answer);
    EXPECT_TRUE(playIsOutOfReach());

    // No time passes between the two taps, so the second must be ignored although the dialog has
    // yet to go.
    game.tapText("Yes");
    game.tapText("No");
    game.advance(0.6);
    EXPECT_EQ(ran, "y");
    EXPECT_TRUE(dialog.expired());
}

TEST_F(Overlay, TheCurtainRunsOnlyItsLastHandlerAndTakesTouchesWhileItFades) {
    SmallPreloader& curtain = SmallPreloader::instance();
    curtain.show(owner, note('a'));
    game.advance(0.1);
    curtain.show(owner, note('b'));
    game.advance(0.2);
    EXPECT_EQ(ran, "");
    game.advance(0.1);
    EXPECT_EQ(ran, "b");

    // Hidden before its handler is due, the curtain drops c but still takes touches until it has
    // faded out.
    curtain.show(owner, note('c'));
    curtain.hide();
    EXPECT_TRUE(playIsOutOfReach());
    EXPECT_EQ(ran, "b");
    EXPECT_FALSE(curtain.stage());
}

TEST_F(Overlay, NothingButAnotherRouteCallsARouteOff) {
    SmallPreloader& curtain = SmallPreloader::instance();
    // The second route replaces the first. Neither hide nor show from outside can then cancel it;
    // the hide in its own handler works, as the route has run by then.
    curtain.showForRoute(owner, note('a'));
    curtain.showForRoute(owner, [&] {
        ran += 'b';
        curtain.hide();
    });
    game.advance(0.1);
    curtain.hide();
    curtain.show(owner, note('c'));
    game.advance(0.6);
    EXPECT_EQ(ran, "b");
    EXPECT_FALSE(curtain.stage());
}

} // namespace
} // namespace vrombo
