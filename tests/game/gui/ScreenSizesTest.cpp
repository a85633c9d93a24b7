#include "game/GameTest.h"
#include "game/data/GameConfig.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/gui/ingame/FinishGUI.h"
#include "game/gui/ingame/InGameGUI.h"
#include "game/gui/map/MapGUI.h"
#include "game/gui/map/SwipeLayer.h"
#include "game/gui/menu/MenuGUI.h"

#include <cstdlib>
#include <fmt/format.h>

namespace vrombo {
namespace {

/// On the sample interstitial.
constexpr std::string_view SAMPLE_AD_PROMPT = "Tap anywhere to close";
constexpr double SLACK = 0.5;          // px: rounding, not layout
constexpr double EDGE_BLEED = 2;       // px by which a picture at an edge may reach past it, so that no sliver shows
constexpr double LINE_HEIGHT = 1.15;   // font sizes, as the text layout spaces lines: the excess lies between them
constexpr double RATE_DUE = 300;       // s of play before the rate prompt may come
constexpr double SETTLE_TIME = 1.5;    // s in which every screen's entry has run
constexpr double BACKDROP_SHARE = 0.9; // of the design width or the stage's, if narrower: wider pictures of the
                                       // stage's height are backdrops

/// A display object as the player sees it: its opacity and reach through all its parents.
struct Seen {
    DisplayObject* object = nullptr;
    double alpha = 1;
    bool touchable = true;
    bool scrolls = false; ///< inside a layer that a finger moves, which may well reach beyond the stage
};

void collect(DisplayObject& object, Seen parent, std::vector<Seen>& found) {
    if (!object.visible)
        return;
    const Seen seen{&object, parent.alpha * object.alpha, parent.touchable && object.touchable,
                    parent.scrolls || dynamic_cast<SwipeLayer*>(&object)};
    found.push_back(seen);
    if (const auto* container = dynamic_cast<Sprite*>(&object))
        for (const DisplayObjectPtr& child : container->children())
            collect(*child, seen, found);
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.right() <= outer.right() + SLACK &&
           inner.bottom() <= outer.bottom() + SLACK;
}

/// The room that a text's lines take without the leading, which may lie outside the field: in the field's space.
Rect linesOf(const TextField& field) {
    const Rect lines = field.textBounds();
    const double halfLeading = (LINE_HEIGHT - 1) / 2 * field.fontSize();
    return {lines.x, lines.y + halfLeading, lines.width, lines.height - 2 * halfLeading};
}

Rect textOnStage(const TextField& field) {
    return field.globalTransform().apply(linesOf(field));
}

/// What shows of a control: its visible pictures and captions, without its invisible touch area.
Rect inkOf(DisplayObject& control) {
    std::vector<Seen> parts;
    collect(control, {}, parts);
    Rect ink;
    for (const Seen& part : parts)
        if (part.alpha > 0 && !dynamic_cast<Sprite*>(part.object))
            ink = ink.united(part.object->globalBounds());
    return ink.empty() ? control.globalBounds() : ink;
}

std::string describe(const DisplayObject& object) {
    const Rect box = object.globalBounds();
    const std::string where = fmt::format("at ({:.1f}, {:.1f}), {:.1f} x {:.1f}", box.x, box.y, box.width, box.height);
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return fmt::format("the text \"{}\" {}", field->text(), where);
    return fmt::format("{} {}", dynamic_cast<const Sprite*>(&object) ? "a group" : "a picture", where);
}

struct ScreenSize {
    int width = 0;
    int height = 0;

    std::string name() const { return fmt::format("{}x{}", width, height); }
};

void PrintTo(const ScreenSize& size, std::ostream* out) {
    *out << size.name();
}

/// An evening with the game on a screen of one size, by touches and keys, that looks at every screen on the way.
class Tour {
public:
    explicit Tour(const ScreenSize& size) : name_(size.name()), game_(optionsFor(app_, size)) {}

    void run() {
        bootAndMenu();
        credits();
        shopFromTheMenu();
        firstRace();
        campaignMap();
        cyberZone();
        ratePrompt();
    }

private:
    static DeviceOptions optionsFor(const TestApp& app, const ScreenSize& size) {
        app.remove("data/maps/3.rrl"); // a level that cannot be read
        // With the sample ads and videos, which bring the offer of a star and the banner.
        DeviceOptions options = app.options(ServiceMode::Local);
        options.size = {size.width, size.height};
        return options;
    }

    Vec2 stageSize() { return game_.stage().size(); }

    void bootAndMenu() {
        game_.step();
        look("boot");
        game_.bootToMenu();
        game_.advance(SETTLE_TIME); // the rider is on the move
        look("menu");
    }

    void credits() {
        game_.tap(game_.placeOf("menu/menu", "credits_btn", Edge::Left));
        ASSERT_TRUE(game_.runUntil([] { return SmallPreloader::instance().alpha == 1; }));
        look("curtain");
        game_.waitFor("Privacy Policy +\nTerms and Conditions");
        game_.advance(SETTLE_TIME);
        look("credits");
        game_.tap(game_.placeOf("credits/credits", "back_btn", Edge::Left) - Vec2{40, 0});
        game_.waitForCurtain();
    }

    void shopFromTheMenu() {
        game_.tap(game_.placeOf("gui/gui", "shop_btn", Edge::Right) - Vec2{15, 0});
        game_.waitFor("Bike Shop");
        game_.advance(SETTLE_TIME);
        look("shop-owned");
        game_.tap(game_.placeOf("shop/shop", "right_arrow_btn", Edge::Right));
        game_.advance(SETTLE_TIME);
        look("shop-locked");
        game_.tap(game_.placeOf("shop/shop", "star", Edge::Right));
        game_.advance(SETTLE_TIME);
        look("dialog-video");
        game_.tapText("No");
        game_.advance(SETTLE_TIME);
        game_.tap(game_.placeOf("shop/shop", "back_btn", Edge::Left));
    }

    void firstRace() {
        game_.tapOn(*game_.top<MenuGUI>()->play_btn); // the first launch goes straight into level 1
        game_.waitForState("Race");
        const Vec2 throttle = game_.placeOf("un/ingame", "accel_btn", Edge::Right);
        game_.touchBegin(throttle);
        game_.advance(2.5);
        look("race");
        game_.touchEnd(throttle);
        game_.tapOn(*game_.top<InGameGUI>()->pause_btn);
        game_.advance(SETTLE_TIME);
        look("pause");
        game_.tapOn(*game_.top<PauseGUI>()->resume_btn);

        crash();
        look("revive");
        game_.tap(stageSize() / 2);
        finish();
        game_.waitForResults();
        game_.advance(3); // the stars have fallen and the badge has come
        look("results");
    }

    /// Moves the map by half a stage at a time, and lets it glide to a halt.
    void swipe(int direction, int times) {
        for (int i = 0; i < times; ++i)
            game_.drag(stageSize() / 2, direction * stageSize().x / 2);
        game_.advance(SETTLE_TIME);
    }

    /// Rides to the line and past the advert that may follow.
    void finish() {
        game_.rideToFinish();
        if (game_.runUntil([&] { return overlayShows(SAMPLE_AD_PROMPT); }, 2))
            game_.tap(stageSize() / 2);
    }

    bool overlayShows(std::string_view text) {
        std::vector<Seen> seen;
        collect(game_.overlay(), {}, seen);
        return std::ranges::any_of(seen, [&](const Seen& s) {
            const auto* field = dynamic_cast<TextField*>(s.object);
            return field && field->text() == text;
        });
    }

    /// Brakes hard and leans forward at speed, over the handlebars, as often as it takes.
    void crash() {
        const auto fallen = [&] { return game_.sees("Tap to revive"); };
        for (int attempt = 0; attempt < 5 && !fallen(); ++attempt) {
            game_.ride(-1, 1);
            game_.runUntil(fallen, 2);
            game_.ride(1);
            game_.runUntil(fallen, 0.4);
        }
        game_.ride(0);
        ASSERT_TRUE(fallen());
        game_.advance(SETTLE_TIME);
    }

    void campaignMap() {
        game_.finishLevels(GameData::CAMPAIGN, 15, 3); // a gate that asks to be opened
        game_.tapOn(*game_.top<FinishGUI>()->exit_btn);
        game_.waitFor("Tap to unlock");
        game_.advance(SETTLE_TIME);
        look("map-gate");
        swipe(-1, 2);
        look("map-worlds");
        swipe(-1, 8);
        look("map-end");
        swipe(1, 16);
        look("map-start");
        game_.tapText("03");
        game_.waitFor("Level could not be loaded");
        game_.advance(SETTLE_TIME);
        look("dialog-level");
        game_.tapText("OK");
        game_.advance(SETTLE_TIME);
    }

    void cyberZone() {
        game_.finishLevels(GameData::CYBER, 9, 3);
        game_.tapKey(keys::BACK);
        game_.waitForState("Menu");
        game_.advance(SETTLE_TIME);
        look("menu-promotion");
        game_.tap(stageSize() / 2);
        game_.waitFor("27/30");
        game_.advance(SETTLE_TIME);
        look("cyber-map");
        game_.tapText("10");
        game_.waitForState("Race");
        finish();
        game_.waitFor("YOU WIN!");
        game_.advance(SETTLE_TIME);
        look("dialog-cyber");
        game_.tapText("OK");
        game_.advance(SETTLE_TIME);
        game_.tapOn(*game_.top<FinishGUI>()->next_btn); // on to the campaign, where the gate waits
        game_.waitForState("LevelMap");
    }

    void ratePrompt() {
        game_.advance(RATE_DUE - static_cast<double>(game_.milliseconds()) / 1000);
        game_.tapOn(*game_.top<MapGUI>()->race_btn);
        game_.waitForState("Race");
        finish();
        game_.waitFor("Are you enjoying Vrombo?");
        game_.advance(SETTLE_TIME);
        look("dialog-rate");
    }

    /// Checks what a player would notice on the screen at hand, and keeps a picture of it when asked to.
    void look(const std::string& screen) {
        SCOPED_TRACE(name_ + " " + screen);
        if (const char* folder = std::getenv("VROMBO_SHOTS"))
            game_.saveScreenshot(std::filesystem::path(folder) / (name_ + "-" + screen + ".png"));
        expectCovers(game_.overlay(), Rect{0, 0, game_.overlay().size().x, game_.overlay().size().y});
        const Rect stage{0, 0, stageSize().x, stageSize().y};
        std::vector<Seen> seen = expectCovers(game_.stage(), stage);
        expectTextsFit(seen, stage);
        expectControlsWithin(seen, stage);
    }

    /// Every backdrop, and the map, covers the whole of `area`. Gives what lies above the topmost backdrop, which is
    /// all that the player can reach.
    static std::vector<Seen> expectCovers(Stage& tree, const Rect& area) {
        const double designWidth = std::min(area.width, GameConfig::DESIGN_W * area.height / GameConfig::GAME_H);
        std::vector<Seen> seen;
        collect(tree, {}, seen);
        auto top = seen.begin();
        for (auto it = seen.begin(); it != seen.end(); ++it) {
            const Rect box = it->object->globalBounds();
            if (dynamic_cast<SwipeLayer*>(it->object)) {
                EXPECT_TRUE(inside(area, box)) << "the map leaves a gap: " << describe(*it->object);
            }
            const bool picture = !dynamic_cast<Sprite*>(it->object) && !dynamic_cast<TextField*>(it->object);
            const bool tapped = it->object->touched.numListeners() > 0; // an advert, which keeps its proportions
            if (!picture || tapped || it->alpha == 0 || it->scrolls || box.height < area.height - 1 ||
                box.width < designWidth * BACKDROP_SHARE)
                continue;
            EXPECT_TRUE(inside(area, box)) << "a gap beside " << describe(*it->object);
            top = it + 1;
        }
        return {top, seen.end()};
    }

    /// Each text within its field and on the stage, and none over another.
    static void expectTextsFit(const std::vector<Seen>& seen, const Rect& stage) {
        std::vector<TextField*> shown;
        for (const Seen& s : seen) {
            auto* field = dynamic_cast<TextField*>(s.object);
            if (!field || field->text().empty() || s.alpha == 0)
                continue;
            EXPECT_TRUE(inside(linesOf(*field), field->localBounds()))
                << "clipped: " << describe(*field) << ", the text takes " << textOnStage(*field).width << " x "
                << textOnStage(*field).height;
            if (s.scrolls)
                continue;
            EXPECT_TRUE(inside(textOnStage(*field), stage)) << "off the stage: " << describe(*field);
            for (TextField* other : shown)
                EXPECT_FALSE(textOnStage(*field).inflated(-SLACK).intersects(textOnStage(*other)))
                    << describe(*field) << " overlaps " << describe(*other);
            shown.push_back(field);
        }
    }

    /// Each control that can be touched shows within the stage.
    static void expectControlsWithin(const std::vector<Seen>& seen, const Rect& stage) {
        for (const Seen& s : seen) {
            const bool overWholeStage =
                inside(stage, s.object->globalBounds()); // takes every touch, as the revive does
            if (s.scrolls || !s.touchable || s.alpha == 0 || s.object->touched.numListeners() == 0 || overWholeStage)
                continue;
            EXPECT_TRUE(inside(inkOf(*s.object), stage.inflated(EDGE_BLEED)))
                << "out of reach: " << describe(*s.object);
        }
    }

    std::string name_;
    TestApp app_;
    PlayedGame game_;
};

class ScreenSizes : public testing::TestWithParam<ScreenSize> {};

TEST_P(ScreenSizes, EveryScreenFitsTheStage) {
    Tour(GetParam()).run();
}

INSTANTIATE_TEST_SUITE_P(, ScreenSizes,
                         testing::Values(ScreenSize{1024, 768}, ScreenSize{960, 640}, ScreenSize{1280, 720},
                                         ScreenSize{2400, 1080}),
                         [](const auto& size) { return "at" + size.param.name(); });

} // namespace
} // namespace vrombo
