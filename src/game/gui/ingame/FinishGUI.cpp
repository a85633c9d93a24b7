/*
 * Fills and animates the results of a race. The constructor builds the widgets once; each setup()
 * first clears what the last showing left running, then reads the race from RacesData, sets the
 * texts and schedules the stars and the badge. The delayed steps belong to showing_, so one cancel
 * stops them all. Touches depend on two flags, the advert's load and the caller's hold, and hide()
 * closes the shop and turns the advert to its next bike.
 */
#include "game/gui/ingame/FinishGUI.h"

#include "base/Math.h"
#include "engine/app/Device.h"
#include "engine/tween/Tween.h"
#include "game/data/GameData.h"
#include "game/data/RacesData.h"
#include "game/gui/common/Widgets.h"
#include "game/gui/ingame/BikeAdvert.h"
#include "game/gui/ingame/RaceTime.h"
#include "game/gui/shop/ShopGUI.h"
#include "game/sounds/Sounds.h"

#include <fmt/core.h>

namespace vrombo {

namespace {

constexpr std::array FALL_DELAYS{0.2, 0.5, 0.8};       // s, by star
constexpr double FALL_TIME = 0.4;                      // s
constexpr double SHAKE_TIME = 0.1;                     // s, each way
// Each delay lets the last star land first: with two stars that is at 0.5 + 0.4 = 0.9 s, and the
// badge comes at 1.3 s.
constexpr std::array BADGE_DELAYS{0.2, 0.6, 1.3, 2.3}; // s, by the number of stars earned
constexpr double BADGE_SLIDE_TIME = 0.5;               // s
constexpr Vec2 BADGE_START{500, 0};
constexpr double BIKE_X = -58; // px
constexpr double BIKE_Y = 136; // px

/// The middle star is the largest and lies under the other two.
constexpr std::array<std::size_t, 3> STAR_DRAWING_ORDER{1, 0, 2};

} // namespace

FinishGUI::FinishGUI() {
    const ScreenArt art = ScreenArt::race();
    setPosition(stageCenter());
    addPanel(*this);
    addStars(art);
    exit_btn = art.addButton(*this, "exit_btn", atLeft(art["exit_btn"]));
    next_btn = art.addButton(*this, "next_btn", atRight(art["next_btn"]));
    addBadge(art);
    title_txt_ = addText(*this, art["title_txt"], "", titleText(32));
    time_txt_ = addText(*this, art["time_txt"], "", shadowedText(22));
    for (std::size_t i = 0; i < stars_.size(); ++i)
        stars_[i].targetTime = addText(*this, art[fmt::format("star{}_txt", i + 1)], "", shadowedText(18));

    art.addButton(*this, "shop_btn", art["shop_btn"])->pressed.add(scope(), [this] {
        shop_ = ShopGUI::open(*this, advert_->shopBikeId());
    });
    advert_ = add<BikeAdvert>(art);
    advert_->setPosition(BIKE_X, BIKE_Y);
}

void FinishGUI::addStars(const ScreenArt& art) {
    // Two passes, so that all the empty places lie beneath all the earned stars.
    for (const std::size_t i : STAR_DRAWING_ORDER)
        stars_[i].place = art.addImage(*this, "star_bg1", art[fmt::format("star_bg{}", i)]);
    for (const std::size_t i : STAR_DRAWING_ORDER) {
        Star& star = stars_[i];
        star.image = art.addImage(*this, "star1", art[fmt::format("star{}", i)]);
        // The layout's own scale is kept because dropStar() overwrites it with 3 and needs it as
        // the end of the tween.
        star.scale = {star.image->scaleX, star.image->scaleY};
    }
}

void FinishGUI::addBadge(const ScreenArt& art) {
    improved_mc_ = add<Sprite>();
    badgePlace_ = art["improved_bg"].position();
    // The picture sits at the origin of its sprite and the layout position goes to badgePlace_, so
    // picture and text slide in as one.
    art.addImage(*improved_mc_, "improved_bg")->setPosition({});
    improved_txt_ = addText(*improved_mc_, {.x = -60, .y = -70, .w = 132, .h = 80}, "", shadowedText(18));
    improved_txt_->rotation = PI / 10;
}

void FinishGUI::setup() {
    showing_.cancel();
    killTweensOf(*this);
    // A shake that was cut short may have left the screen slightly shrunk.
    setScale(1);

    const LevelRecord& level = *RacesData::map();
    const RaceData& race = RacesData::data;
    const std::string time = resultTimeText(race.timer);
    // The cap keeps the number within both the three stars and the four badge delays.
    const int earned = std::min(race.stars, static_cast<int>(stars_.size()));
    title_txt_->setText(fmt::format("Level {:02} Finished", level.id));
    time_txt_->setText(fmt::format("Your time: {} sec.", time));
    showTargetTimes(level.settings.prizes);
    showStars(earned);

    killTweensOf(*improved_mc_);
    improved_mc_->visible = false;
    if (race.improved)
        showBadge(time, BADGE_DELAYS.at(static_cast<std::size_t>(earned)));

    held_ = false;
    // Must be set before play(), which calls back at once if the art is already there. Set
    // afterwards, the flag would stay true and the screen would never take touches.
    advertLoading_ = true;
    takeTouchesWhenFree();
    advert_->play([this] {
        advertLoading_ = false;
        takeTouchesWhenFree();
    });
}

void FinishGUI::holdTouches(bool held) {
    held_ = held;
    takeTouchesWhenFree();
}

void FinishGUI::takeTouchesWhenFree() {
    touchable = !advertLoading_ && !held_;
}

void FinishGUI::hide() {
    // The player may have closed the shop already, hence the weak pointer.
    if (const auto shop = shop_.lock())
        shop->dispose();
    advert_->rotate();
}

void FinishGUI::showTargetTimes(std::string_view prizes) {
    std::vector<std::string> times = splitPrizes(prizes);
    // Exactly one entry per star, so back() below always has something to read. With only two
    // times the padding is at the end, so the first star gets no text.
    times.resize(stars_.size());
    for (Star& star : stars_) { // the slowest time earns the first star
        star.targetTime->setText(times.back().empty() ? "" : times.back() + " sec.");
        times.pop_back();
    }
}

void FinishGUI::showStars(int earned) {
    const ScreenArt art = ScreenArt::race();
    const bool gears = GameData::zoneID == GameData::CYBER;
    // The zone can change between showings, so picture and pivot are set anew each time, stars for
    // one zone and gears for the other.
    const auto dress = [&art](Image& image, std::string_view picture) {
        image.setTexture(art.texture(picture));
        image.setPivot(art.pivot(picture));
    };
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const Star& star = stars_[i];
        dress(*star.place, gears ? "gear_bg" : "star_bg1");
        dress(*star.image, gears ? "gear" : "star1");
        killTweensOf(*star.image);
        star.image->visible = std::cmp_less(i, earned);
        if (star.image->visible)
            dropStar(star, FALL_DELAYS[i]);
    }
}

void FinishGUI::dropStar(const Star& star, double delay) {
    star.image->setScale(3);
    star.image->alpha = 0;
    tween(*star.image, FALL_TIME).scaleX(star.scale.x).scaleY(star.scale.y).alpha(1).ease(Ease::backOut).delay(delay);
    // The shake and its sound come halfway through the fall: at 0.4, 0.7 and 1.0 s for the three
    // stars.
    device().clock().delayCall(showing_, delay + FALL_TIME / 2, [this] { shake(); });
}

void FinishGUI::shake() {
    tween(*this, SHAKE_TIME).scale(0.99).repeatReversed();
    Sounds::instance().star->play();
}

void FinishGUI::showBadge(std::string_view time, double delay) {
    improved_txt_->setText(fmt::format("NEW BEST TIME\n{} sec", time));
    device().clock().delayCall(showing_, delay, [this] {
        // The screen may have been taken off the stage during the delay.
        if (!stage())
            return;
        improved_mc_->setPosition(BADGE_START);
        improved_mc_->visible = true;
        tween(*improved_mc_, BADGE_SLIDE_TIME).moveTo(badgePlace_.x, badgePlace_.y).ease(Ease::linear);
    });
}

} // namespace vrombo
