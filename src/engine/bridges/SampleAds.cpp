/*
 * Draws the sample ads on the device's overlay, in units of a screen 480 high that the root sprite
 * of each ad scales to the real pixels. The interstitial and the video build on the same card,
 * which swallows keys and touches; they differ in what closes it. Either way the card is disposed
 * first and the caller's callback runs after that. The overlay owns what is shown, so the code
 * here holds plain references.
 */
#include "engine/bridges/SampleAds.h"

#include "engine/app/Device.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/tween/Tween.h"

#include <fmt/core.h>

#include <cmath>

namespace vrombo {
namespace {

/// The samples are laid out on a screen this high, whatever its pixels.
constexpr double SCREEN_HEIGHT = 480;
constexpr double BANNER_WIDTH = 360; // leaves the buttons in the corners free
constexpr double BANNER_HEIGHT = 30;
constexpr double VIDEO_LENGTH = 5; // s

constexpr Color BACKDROP = 0x1E2430;
constexpr Color PANEL = 0x39445A;
constexpr Color ACCENT = 0xFFC83D;
constexpr Color TEXT = 0xE6EAF2;

// The width in layout units: an overlay of 1920 by 1080 pixels gives 1920 * 480 / 1080, about 853.
double screenWidth() {
    const Vec2 pixels = device().overlay().size();
    return pixels.x * SCREEN_HEIGHT / pixels.y;
}

std::shared_ptr<Sprite> addScreen() {
    auto screen = device().overlay().add<Sprite>();
    screen->setScale(device().overlay().size().y / SCREEN_HEIGHT);
    return screen;
}

std::shared_ptr<Quad> addBox(Sprite& parent, const Rect& area, Color color) {
    auto box = parent.add<Quad>(area.width, area.height, color);
    box->setPosition(area.x, area.y);
    return box;
}

std::shared_ptr<TextField> addText(Sprite& parent, const Rect& area, std::string_view text, double size, Color color) {
    auto field = parent.add<TextField>(area.width, area.height, text, "", size, color);
    field->setPosition(area.x, area.y);
    // Text lets touches through to the box beneath it, so a tap on the skip caption still reaches
    // the skip box.
    field->touchable = false;
    return field;
}

/// The full-screen card that the interstitial and the video share. Like a real full-screen ad, it takes the keys
/// as well as the touches while it is up, so that nothing behind it is driven or left.
std::shared_ptr<Sprite> addCard(std::string_view title) {
    const double width = screenWidth();
    auto card = addScreen();
    // Tied to the card's scope, so the keys work again as soon as the card is disposed.
    device().keyDown.add(card->scope(), [](KeyEvent& event) { event.stopPropagation(); });
    addBox(*card, {0, 0, width, SCREEN_HEIGHT}, BACKDROP);
    addText(*card, {0, 140, width, 70}, title, 48, ACCENT);
    addText(*card, {0, 210, width, 30}, "A stand-in: the game is connected to no ad service", 20, TEXT);
    return card;
}

} // namespace

std::shared_ptr<Sprite> showSampleBanner() {
    const Rect strip{(screenWidth() - BANNER_WIDTH) / 2, SCREEN_HEIGHT - BANNER_HEIGHT, BANNER_WIDTH, BANNER_HEIGHT};
    auto banner = addScreen();
    // Index 0 puts the strip behind whatever the overlay already holds, such as an open card.
    device().overlay().addChildAt(banner, 0);
    addBox(*banner, strip, BACKDROP);
    addText(*banner, strip, "SAMPLE BANNER AD", 16, ACCENT);
    return banner;
}

void showSampleInterstitial(const Callback<>& onClosed) {
    Sprite& card = *addCard("SAMPLE INTERSTITIAL AD");
    addText(card, {0, 300, screenWidth(), 40}, "Tap anywhere to close", 26, TEXT);
    card.onTouchBegan(card.scope(), [&card, onClosed] {
        card.dispose();
        onClosed();
    });
}

void showSampleVideo(const Callback<bool>& onEnded) {
    const double width = screenWidth();
    Sprite& card = *addCard("SAMPLE REWARDED VIDEO");
    // Skipping and finishing both end here. Disposing the card closes the scope that both
    // listeners hang on, so whichever comes first silences the other and `onEnded` runs once.
    const auto end = [&card, onEnded](bool watched) {
        card.dispose();
        onEnded(watched);
    };

    const Rect skipArea{width - 176, 16, 160, 48};
    addBox(card, skipArea, PANEL)->onTouchBegan(card.scope(), [end] { end(false); });
    addText(card, skipArea, "Skip (no reward)", 20, TEXT);

    const Rect track{width / 2 - 200, 290, 400, 14};
    addBox(card, track, PANEL);
    Quad& bar = *addBox(card, track, ACCENT);
    TextField& countdown = *addText(card, {0, 314, width, 36}, "", 24, TEXT);
    const auto showTimeLeft = [&bar, &countdown] {
        // The bar's scale doubles as the elapsed share: at 0.25 there are 3.75 s left, shown
        // rounded up as 4. This holds only while the easing is linear.
        countdown.setText(fmt::format("Reward in {} s", std::ceil(VIDEO_LENGTH * (1 - bar.scaleX))));
    };
    bar.scaleX = 0;
    tween(bar, VIDEO_LENGTH)
        .scaleX(1)
        .ease(Ease::linear)
        .onUpdate(card.scope(), showTimeLeft)
        .onComplete(card.scope(), [end] { end(true); });
}

} // namespace vrombo
