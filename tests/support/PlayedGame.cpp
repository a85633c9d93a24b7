/*
 * Drives the headless game through what is on show. Queries walk the display tree afresh on every
 * call and keep no state, so a pointer they return is good only while the game keeps that object.
 * Actions look up their target, send touches through the base class and let frames pass; the waits
 * poll the same queries and throw with the state's name when time runs out.
 */
#include "support/PlayedGame.h"

#include "base/Error.h"
#include "base/Files.h"
#include "engine/render/Painter.h"
#include "framework/gamecore/GameManager.h"
#include "game/data/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/gui/common/Widgets.h"
#include "game/gui/ingame/FinishGUI.h"
#include "game/states/Routes.h"

#include <fmt/format.h>

namespace vrombo {

namespace {

constexpr double LONGEST_RIDE = 120; // s
constexpr double SLOW_TIME = 99;     // s

void collectVisible(DisplayObject& object, std::vector<DisplayObject*>& found) {
    // An invisible container hides its whole subtree, even children whose own flag is set.
    if (!object.visible)
        return;
    // A parent goes in before its children, and siblings in child order, so a later entry lies
    // above an earlier one.
    found.push_back(&object);
    if (const auto* container = dynamic_cast<Sprite*>(&object))
        for (const DisplayObjectPtr& child : container->children())
            collectVisible(*child, found);
}

} // namespace

std::vector<DisplayObject*> PlayedGame::visibleObjects() {
    std::vector<DisplayObject*> found;
    collectVisible(stage(), found);
    return found;
}

std::vector<std::string> PlayedGame::texts() {
    std::vector<std::string> found;
    for (const TextField* field : all<TextField>())
        if (!field->text().empty())
            found.push_back(field->text());
    return found;
}

TextField* PlayedGame::findText(std::string_view text) {
    TextField* topmost = nullptr;
    for (TextField* field : all<TextField>())
        if (field->text() == text)
            topmost = field;
    return topmost;
}

bool PlayedGame::sees(std::string_view text) {
    return findText(text) != nullptr;
}

void PlayedGame::waitFor(std::string_view text) {
    // A text can already be on the stage while the preloader still covers it, so both conditions
    // must hold in the same frame.
    if (!runUntil([&] { return sees(text) && !top<SmallPreloader>(); }))
        throw Error("\"{}\" did not come on show in \"{}\", only: {}", text, state(), fmt::join(texts(), " | "));
}

void PlayedGame::waitForCurtain() {
    if (!runUntil([this] { return !top<SmallPreloader>(); }))
        throw Error("the curtain stays up in \"{}\"", state());
}

void PlayedGame::sketch() {
    Painter painter;
    paint(painter, viewport(screenSize()));
}

Vec2 PlayedGame::placeOf(std::string_view layoutFile, std::string_view element, Edge edge) const {
    const std::string file = fmt::format("{}/{}.data", GameConfig::artType, layoutFile);
    const Vec2 place = LayoutData::decode(readFile(appDir() / file), file).layout[element].position();
    // The enum's value is the sign of the shift: `Left` is -1 and subtracts `GUI_DX`, `None` is 0
    // and leaves x alone.
    return stageCenter() + place + Vec2{static_cast<int>(edge) * GameConfig::GUI_DX, 0};
}

void PlayedGame::tapText(std::string_view text) {
    const TextField* field = findText(text);
    if (!field)
        throw Error("\"{}\" is not on show in \"{}\", only: {}", text, state(), fmt::join(texts(), " | "));
    tapOn(*field);
}

void PlayedGame::drag(Vec2 from, double dx, int frames) {
    touchBegin(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Multiplied before it is divided, all in double: 100 over 10 frames goes to 10, 20 and so
        // on up to exactly 100.
        touchMove(from + Vec2{dx * frame / frames, 0});
        step();
    }
    step();
    touchEnd(from + Vec2{dx, 0});
}

void PlayedGame::rideToFinish() {
    ride(1);
    // The throttle stays down through the wait and is let go only once the state has changed.
    if (!runUntil([this] { return state() == StateName::POST_RACE; }, LONGEST_RIDE))
        throw Error("the throttle alone did not finish the level; the game is in \"{}\"", state());
    ride(0);
}

void PlayedGame::waitForResults() {
    // The first call guards the second against null. Results that are up but not yet touchable do
    // not count, as a tap on them would be lost.
    if (!runUntil([this] { return top<FinishGUI>() && top<FinishGUI>()->touchable; }))
        throw Error("no results came on show in \"{}\", only: {}", state(), fmt::join(texts(), " | "));
}

void PlayedGame::openMap(int zoneId) {
    leaveRace();
    GameManager::game->states.start(mapOfZone(zoneId), true);
    waitFor("01");
}

void PlayedGame::finishLevels(int zoneId, int lastRaceId, int stars) {
    bootToMenu();
    // Race ids start at 1 and the last is included, so 3 stores levels 1, 2 and 3, and 0 stores
    // none.
    for (int raceId = 1; raceId <= lastRaceId; ++raceId)
        Inventory::instance().setRaceResult(zoneId, raceId, stars, SLOW_TIME);
}

} // namespace vrombo
