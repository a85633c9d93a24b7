/*
 * Turns a watched ride into PNG sheets. watch gathers the path and a series of halved screenshots;
 * save then writes those, restarts the world, draws the path into it and photographs the track
 * strip by strip. save needs at least one watched outcome, since it reads the ends of the path. It
 * leaves the world restarted, the race view scaled and the gui hidden, so it belongs after the
 * ride.
 */
#include "ride/Album.h"

#include "engine/display/Shape.h"
#include "engine/display/TextField.h"
#include "game/assets/Embedded.h"
#include "game/data/GameConfig.h"
#include "game/race/world/VekGameCore.h"
#include "game/race/world/VekGameView.h"
#include "support/HeadlessGame.h"

#include <fmt/core.h>

namespace vrombo::ride {
namespace {

constexpr int TICKS_PER_MOMENT = 14;
constexpr int SHEET_HEIGHT = 1500; // px at most

constexpr double STRIP_LENGTH = 4000; // world px
constexpr double ABOVE_PATH = 380;    // world px
constexpr double BELOW_PATH = 330;    // world px
constexpr double RULER_STEP = 500;    // world px
constexpr Color PATH_COLOR = 0xFF1744;

// The picture has to fit inside `onto` at that place, as its rows are copied whole.
void paste(const Bitmap& picture, Bitmap& onto, int left, int top) {
    for (int y = 0; y < picture.height(); ++y)
        std::copy_n(&picture.at(0, y), picture.width(), &onto.at(left, top + y));
}

} // namespace

Album::Album(HeadlessGame& game, std::filesystem::path stem, std::optional<double> closeUp)
    : game_(game), stem_(std::move(stem)), closeUp_(closeUp) {
    std::filesystem::create_directories(stem_.parent_path());
}

void Album::watch(const Outcome& outcome) {
    path_.push_back(outcome.position);
    // Ticks 7, 21, 35 and so on, and the one that ends the ride whatever its number.
    if (outcome.tick % TICKS_PER_MOMENT == TICKS_PER_MOMENT / 2 || outcome.end != Outcome::End::None)
        moments_.push_back(game_.screenshot().halved());
    if (closeUp_ && outcome.position.x >= *closeUp_) {
        game_.saveScreenshot(stem_.string() + "-at.png");
        // Cleared so that only the first outcome at or past that x is saved.
        closeUp_.reset();
    }
}

void Album::save(const Track& track) {
    saveSheets(moments_, 3, "ride");

    VekGameCore& world = VekGameCore::instance();
    world.restart();
    world.update(GameConfig::frameTime);
    VekGameView& view = world.view();
    view.gui->visible = false;
    view.front->add<Shape>()->stroke(path_, 7, PATH_COLOR);
    std::vector<Bitmap> strips;
    // Starts at a multiple of RULER_STEP, 500 to 1000 px before the path: from x = 1200, floor(2.4
    // - 1) * 500 = 500.
    for (double left = RULER_STEP * std::floor(path_.front().x / RULER_STEP - 1); left < track.finish;
         left += STRIP_LENGTH)
        strips.push_back(drawStrip(left));
    saveSheets(strips, 1, "track");
}

/// The stretch from `left` on, as high as the ride there needs, under a ruler of x.
Bitmap Album::drawStrip(double left) {
    std::vector<Vec2> ridden;
    std::ranges::copy_if(path_, std::back_inserter(ridden),
                         [&](Vec2 at) { return at.x >= left && at.x <= left + STRIP_LENGTH; });
    // A strip without a point of the path is framed around the height of the path's last point.
    const Rect span =
        ridden.empty() ? Rect{0, path_.back().y - 2 * ABOVE_PATH, 0, 4 * ABOVE_PATH} : Rect::around(ridden);

    const double scale = GameConfig::GAME_W / STRIP_LENGTH;
    Sprite& race = *VekGameCore::instance().view().race;
    race.scaleX = race.scaleY = scale;
    race.x = -left * scale;
    race.y = -(span.y - ABOVE_PATH) * scale;

    const auto ruler = game_.stage().add<Shape>();
    for (double x = 0; x < STRIP_LENGTH; x += RULER_STEP) {
        ruler->fillRect({x * scale, 0, 30, 12}, 0x000000, 0.7);
        const auto label =
            ruler->add<TextField>(30, 12, fmt::format("{:.0f}", left + x), Embedded::DEFAULT_TTF_FONT, 10, 0xFFFFFF);
        label->x = x * scale;
    }
    const Bitmap picture = game_.screenshot();
    ruler->dispose();
    // World px become picture px: a span of 290 gives 290 + 380 + 330 = 1000, which is 400 rows in
    // a picture 1600 wide.
    const double height = (span.height + ABOVE_PATH + BELOW_PATH) * picture.width() / STRIP_LENGTH;
    return picture.cut(0, 0, picture.width(), std::min(picture.height(), static_cast<int>(height)));
}

void Album::saveSheets(const std::vector<Bitmap>& pictures, int columns, std::string_view name) const {
    int sheets = 0;
    for (std::size_t next = 0; next < pictures.size();) {
        Bitmap sheet(pictures[next].width() * columns, SHEET_HEIGHT, Pixel::of(0x000000));
        int top = 0;
        while (next < pictures.size() && top + pictures[next].height() <= SHEET_HEIGHT) {
            // The first picture sets the height of its row, so pictures side by side must be
            // equally high.
            const int height = pictures[next].height();
            for (int column = 0; column < columns && next < pictures.size(); ++column, ++next)
                paste(pictures[next], sheet, column * pictures[next].width(), top);
            top += height;
        }
        savePng(sheet.cut(0, 0, sheet.width(), top), fmt::format("{}-{}-{}.png", stem_.string(), name, ++sheets));
    }
}

} // namespace vrombo::ride
