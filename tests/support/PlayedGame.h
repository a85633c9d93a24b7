#pragma once

#include "engine/display/TextField.h"
#include "support/HeadlessGame.h"

#include <vector>

namespace vrombo {

/// The side of the stage that an element of a layout keeps to.
enum class Edge { Left = -1, None = 0, Right = 1 };

/// The headless game as a player knows it: by the texts on show and the places of the buttons.
class PlayedGame : public HeadlessGame {
public:
    using HeadlessGame::HeadlessGame;

    /// The objects of that class that are on the stage and visible, from the bottom up.
    template <class Object>
    std::vector<Object*> all() {
        std::vector<Object*> found;
        for (DisplayObject* object : visibleObjects())
            if (auto* match = dynamic_cast<Object*>(object))
                found.push_back(match);
        return found;
    }

    /// The topmost of them, or null.
    template <class Object>
    Object* top() {
        const std::vector<Object*> found = all<Object>();
        return found.empty() ? nullptr : found.back();
    }

    /// The visible texts that are not empty, from the bottom up.
    std::vector<std::string> texts();
    /// The topmost visible field with that text, or null.
    TextField* findText(std::string_view text);
    bool sees(std::string_view text);
    /// Runs until the text is on show and the curtain is gone. Throws if that does not come about.
    void waitFor(std::string_view text);
    /// Runs until the curtain is gone.
    void waitForCurtain();

    /// Does all of a frame's drawing that needs no GL context.
    void sketch();

    /// Where an element of a screen is on the stage: `placeOf("shop/shop", "back_btn", Edge::Left)`.
    Vec2 placeOf(std::string_view layoutFile, std::string_view element, Edge edge = Edge::None) const;

    /// Each taps the middle of its target. A text that is not on show is an error.
    void tapOn(const DisplayObject& object) { tap(object.globalBounds().center()); }
    void tapText(std::string_view text);
    /// Moves a finger sideways over that many frames, and rests it before it lifts.
    void drag(Vec2 from, double dx, int frames = 10);

    /// Holds the throttle up to the finish, and returns in the first frame of the post-race state.
    void rideToFinish();
    /// Runs until the results screen takes touches.
    void waitForResults();

    // Short cuts past the screens that lead there.
    void openMap(int zoneId);
    /// Stores a result for each level of the zone up to `lastRaceId`.
    void finishLevels(int zoneId, int lastRaceId, int stars);

private:
    std::vector<DisplayObject*> visibleObjects();
};

} // namespace vrombo
