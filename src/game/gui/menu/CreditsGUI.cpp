/*
 * Runs the credits page from loading its own art to handing control back. The constructor raises
 * the curtain, then load() fetches the pictures, builds the children from back to front, hides the
 * ad banner and lifts the curtain. leave() raises the curtain again, brings back the banner and
 * sends close, on which the opener removes the page and hides the curtain.
 */
#include "game/gui/menu/CreditsGUI.h"

#include "engine/app/Device.h"
#include "game/assets/Embedded.h"
#include "game/data/Product.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/gui/common/Widgets.h"
#include "game/services/AdManager.h"

#include <fmt/core.h>

namespace vrombo {

namespace {

constexpr double FRAME_BORDER = 5; // px

// Pivot and position both refer to the middle, so quads of different sizes added at one center
// stay concentric.
void addCentredQuad(Sprite& parent, Vec2 center, double width, double height, Color color) {
    const auto quad = parent.add<Quad>(width, height, color);
    quad->centerPivot();
    quad->setPosition(center);
}

} // namespace

CreditsGUI::CreditsGUI() {
    SmallPreloader::instance().show(scope(), [this] { load(); });
}

void CreditsGUI::onDispose() {
    assets_.dispose();
}

void CreditsGUI::load() {
    assets_.enqueue("credits", {"gor-boy.png", "credits.png", "credits.xml", "credits.data"});
    assets_.load(scope(), [this](const ScreenArt& art) {
        addBackground();
        addPartner(art);
        addLinks(art);
        addBackButton(*this, moved(atLeft(art["back_btn"]), -40))->pressed.add(scope(), [this] { leave(); });
        addPrivacyLink(art);
        addRoles(art);
        AdManager::instance().hideBanner();
        // The curtain is hidden last, so that it opens on a finished page.
        SmallPreloader::instance().hide();
    });
}

void CreditsGUI::addBackground() {
    addCover(*this);
    const auto panel = addPanel(*this);
    panel->setPosition(0, 9);
    panel->scaleY = 3;
}

void CreditsGUI::addPartner(const ScreenArt& art) {
    const LayoutEntry& frame = art["glogo"];
    addCentredQuad(*this, frame.position(), frame.w, frame.h, 0xFFFFFF);
    // Laid over the white quad, this leaves a white border of 5 px on each side: a frame 100 px
    // wide gets a black field of 90.
    addCentredQuad(*this, frame.position(), frame.w - 2 * FRAME_BORDER, frame.h - 2 * FRAME_BORDER, 0x000000);

    const auto logo = art.addButton(*this, "gor-boy", {.x = frame.x, .y = frame.y + 1}, Press::KeepsStill);
    // Rounding down keeps the pivot on whole pixels, for example 37 for a width of 75.
    logo->setPivot({std::floor(logo->width() / 2), std::floor(logo->height() / 2)});
    link(*logo, Product::instance().links.partnerSite);
}

void CreditsGUI::addLinks(const ScreenArt& art) {
    // Picture and element are separate so that two buttons can share one picture in different
    // places, as fb_btn and g_fb_btn do.
    const auto addLink = [&](std::string_view picture, std::string_view element, const std::string& url) {
        link(*art.addButton(*this, picture, art[element], Press::KeepsStill), url);
    };
    const Product::Links& links = Product::instance().links;
    addLink("logo", "logo", links.makerSite);
    addLink("fb_btn", "fb_btn", links.makerSocial[0]);
    addLink("fb_btn", "g_fb_btn", links.publisherSocial[0]);
    addLink("tw_btn", "tw_btn", links.makerSocial[1]);
    addLink("tw_btn", "g_tw_btn", links.publisherSocial[1]);
    addLink("vk_btn", "vk_btn", links.makerSocial[2]);
}

void CreditsGUI::addPrivacyLink(const ScreenArt& art) {
    link(*addPlainButton(*this, moved(art["privacy_btn"], 2, 4)), Product::instance().links.privacy);
    TextStyle small = plainText(14);
    small.filters = Embedded::DEFAULT_TTF_FILTERS_S;
    addText(*this, art["privacy"], "Privacy Policy +\nTerms and Conditions", small);
}

void CreditsGUI::addRoles(const ScreenArt& art) {
    const Product::Credits& names = Product::instance().credits;
    const std::string roles = fmt::format("CEO: {}\nCoding: {}\nArt: {}\nGame Design: {}\nMenu song:\n{}", names.ceo,
                                          names.coding, names.art, names.gameDesign, names.menuSong);
    addText(*this, art["info"], roles, shadowedText(16));
}

void CreditsGUI::link(Button& button, const std::string& url) {
    // The address is captured by value, because the handler runs long after this call has
    // returned.
    button.pressed.add(scope(), [url] { device().openUrl(url); });
}

void CreditsGUI::leave() {
    SmallPreloader::instance().show(scope(), [this] {
        AdManager::instance().showBanner();
        // Comes last, because the listener may dispose this overlay.
        close.notify();
    });
}

} // namespace vrombo
