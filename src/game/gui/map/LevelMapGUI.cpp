/*
 * Builds the scrolling campaign map and handles the gates between its worlds. Scenery, markers,
 * veil and lock buttons go into the swipe layer in that order, while the controls stay fixed on
 * the screen above it. gates_ holds the worlds still closed and decides where the veil starts,
 * which tap can open a world and where the map first scrolls. Opening a world takes its gate out
 * of gates_ and moves the veil; a change in stars goes through updateStars() to the counter and
 * the lock buttons.
 */
#include "game/gui/map/LevelMapGUI.h"

#include "base/Math.h"
#include "engine/tween/Tween.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/RacesData.h"
#include "game/gui/common/VideoOffer.h"
#include "game/gui/common/Widgets.h"
#include "game/gui/map/LockButton.h"
#include "game/gui/map/MapsPoints.h"
#include "game/gui/map/SwipeLayer.h"
#include "game/gui/shop/ShopGUI.h"
#include "game/services/AdColonyManager.h"
#include "game/services/GAManager.h"

#include <fmt/core.h>

namespace vrombo {

namespace {

constexpr double MAP_WIDTH = 3200; // px
/// A touch on a gate that is no longer than this is a tap even if it has moved the map.
constexpr int SWIPE_DELAY = 50;        // ms
constexpr double GATE_FADE_TIME = 0.5; // s

bool isOpen(int world) {
    return Inventory::instance().worlds().contains(world);
}

} // namespace

void LevelMapGUI::enqueueArt(ScreenSet& set) {
    set.enqueue("map", {"road_tile.png", "bg.png", "bg_ice.png", "bg_mars.png", "map.png", "map.xml", "map.data"});
}

LevelMapGUI::LevelMapGUI(const ScreenArt& art) : MapGUI(GameData::CAMPAIGN, RacesData::MAP_COUNT) {
    // The two limits of scrolling, corrected for the screen's own offset. With a stage 800 px wide
    // and x at 400 they are -2800 and -400, which put the right or the left end of the map at the
    // edge of the stage.
    map_ = add<SwipeLayer>(GameConfig::GAME_W - MAP_WIDTH - x, -x);
    map_->y = -y;
    addScenery(art);
    addMarkers(art);
    addVeil(art);
    // The lock buttons come after the veil, or the haze would lie over them.
    for (const auto& [world, gate] : gates_)
        map_->addChild(gate.button);
    addControls(art);
    showNextLevel(art);
}

void LevelMapGUI::addScenery(const ScreenArt& art) {
    double left = 0;
    for (const std::string_view picture : {"bg", "bg", "bg", "bg_ice", "bg_mars"}) {
        const auto ground = GraphicUtil::createImage(art.texture(picture), {left, 0}, 0, map_.get());
        // Taken before the widening below, so the extra pixel does not push the next ground along.
        left += ground->width();
        ground->setWidth(ground->width() + 1); // reaches under the next one, so that no seam shows
    }
    art.addImage(*map_, "ice_dec")->setPivot({});
    addRoad(*map_, MapsPoints::POINTS, art.texture("road_tile"));
    addDecorations(*map_, art);

    const double lastWorldWidth = art.texture("bg_mars")->width();
    GraphicUtil::createImage(art.texture("clouds"), {2483 + lastWorldWidth, 0}, 0, map_.get());
    const LayoutEntry teaser{.x = 2516 + lastWorldWidth, .y = 350, .w = 250, .h = 40};
    addText(*map_, teaser, "Coming soon...", signText(36))->rotation = -PI / 2;
}

void LevelMapGUI::addMarkers(const ScreenArt& art) {
    for (const MapItem::Level& level : levels()) {
        // Looks one level ahead, so a gate goes in before the marker of the level that leads up to
        // it. The first world has no gate, and the check of gates_ keeps the further levels of a
        // closed world from adding a second one.
        const int world = RacesData::worldOf(level.id + 1);
        if (world > 0 && !isOpen(world) && !gates_.contains(world))
            addGate(art, world);
        map_->add<LevelMapItem>(art, level)->select.add(scope(), [this, id = level.id] {
            // A swipe that happens to end on a marker must not start its level.
            if (!map_->skipTouch())
                select.dispatch(id);
        });
    }
}

void LevelMapGUI::addGate(const ScreenArt& art, int world) {
    const auto image = art.addImage(*map_, "gate1", art[fmt::format("gate{}", world)]);
    const auto button = std::make_shared<LockButton>(art, world);
    button->setPosition(image->x + image->width() / 2 + button->width() / 2, GameConfig::GAME_H / 2.0);
    button->touched.add(scope(), [this, world](const Touch& touch) {
        const bool swiped = map_->skipTouch() && map_->touchTime() > SWIPE_DELAY;
        if (touch.ended() && !touch.cancelled && !swiped)
            tapGate(world);
    });
    gates_[world] = {image, button};
}

void LevelMapGUI::addVeil(const ScreenArt& art) {
    lockedShape_ = map_->add<Sprite>();
    const auto clouds = lockedShape_->add<Image>(art.texture("clouds"));
    const auto haze = lockedShape_->add<Quad>(MAP_WIDTH, GameConfig::GAME_H, 0xC9C9C9);
    // The haze is as wide as the whole map, so it reaches the right end from whichever gate the
    // veil starts at.
    haze->x = clouds->width();
    haze->alpha = 0.75;
    placeVeil();
}

void LevelMapGUI::addControls(const ScreenArt& art) {
    const ScreenArt gui = ScreenArt::gui();
    cyber_btn = art.addButton(*this, "cyber_btn", atLeft(art["cyber_btn"]));
    addNavigation(art);

    const auto corner = gui.addImage(*this, "top_right_bg");
    // The picture is mirrored for the left corner. It then extends leftwards from its x, which is
    // why x lies one width inside the edge.
    corner->scaleX = -corner->scaleX;
    corner->x = -stageCenter().x + corner->width();

    const auto stars_bg = art.addImage(*this, "stars_bg", atRight(art["stars_bg"]));
    stars_bg->touchable = true;
    stars_bg->onTouchBegan(scope(), [this] {
        offerVideo(*this, [this] { AdColonyManager::instance().displayAdForStar(scope(), [this] { updateStars(); }); });
    });
    stars_txt_ = addText(*this, atRight(art["stars_txt"]), "", plainText(30, HAlign::Right));
    updateStars();

    const auto shop_btn = gui.addButton(*this, "shop_btn", atRight(gui["shop_btn"]), Press::KeepsStill);
    // Moved to the left half, 56 px further out than its mirror image: 300 becomes -356.
    shop_btn->x = -shop_btn->x - 56;
    shop_btn->pressed.add(scope(), [this] { ShopGUI::open(*this)->close.add(scope(), [this] { updateStars(); }); });

    gui.addImage(*this, "plus_btn", moved(atRight(gui["plus_btn"]), -4));
}

void LevelMapGUI::showNextLevel(const ScreenArt& art) {
    // maxId counts from 1 and the list from 0. If the next level to play is behind a closed gate,
    // the lock button invites a tap and maxId steps back to the level before the gate: 21 would
    // become 20, and the map scrolls to item19.
    const bool unfinished = levels().at(static_cast<std::size_t>(maxId - 1)).state == MarkerState::Next;
    if (const auto gate = gates_.find(RacesData::worldOf(maxId)); unfinished && gate != gates_.end()) {
        gate->second.button->inviteTap();
        --maxId;
    }
    map_->scrollTo(-art[fmt::format("item{}", maxId - 1)].x);
}

void LevelMapGUI::tapGate(int world) {
    Inventory& inventory = Inventory::instance();
    // Worlds open in order: with gates 2 and 3 left, a tap on 3 does nothing, and one on 2 needs
    // enough stars.
    const bool isFirstClosed = !gates_.empty() && gates_.begin()->first == world;
    if (!isFirstClosed || inventory.getTotalStars() < RacesData::WORLD_COST.at(static_cast<std::size_t>(world)))
        return;

    inventory.unlockWorld(world);
    GAManager::instance().trackWithLabel("Paywall", fmt::format("Paywall{}", world), "Stars");
    // The first level of the world just opened, so for world 1 it is WORLD_LEN + 1.
    maxId = world * RacesData::WORLD_LEN + 1;

    // The gate has to leave gates_ before placeVeil(), which moves the veil to the first gate that
    // remains. Its picture stays on the map while it fades.
    const Gate gate = gates_.extract(world).mapped();
    gate.button->visible = false;
    tween(*gate.image, GATE_FADE_TIME).alpha(0).ease(Ease::linear);
    placeVeil();
}

void LevelMapGUI::placeVeil() {
    lockedShape_->visible = !gates_.empty();
    // With the last gate gone there is no position to take, and the veil is merely hidden.
    if (!gates_.empty())
        lockedShape_->x = gates_.begin()->second.image->x;
}

void LevelMapGUI::updateStars() {
    stars_txt_->setText(std::to_string(Inventory::instance().getTotalStars()));
    for (const auto& [world, gate] : gates_)
        gate.button->updateStarsInfo();
}

} // namespace vrombo
