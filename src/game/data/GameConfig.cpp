/*
 * Derives the display settings from the screen's pixel size in two steps. The first is a pure
 * calculation, and the second copies its result into the shared static settings.
 */
#include "game/data/GameConfig.h"

#include "base/Error.h"
#include "engine/app/Device.h"

#include <algorithm>

namespace vrombo {

namespace {

constexpr int MAX_LOW_QUALITY_HEIGHT = 640; // device pixels

} // namespace

const double GameConfig::frameTime = 1.0 / Device::FRAME_RATE;

ScreenRules screenRulesFor(int width, int height) {
    // Also keeps the division by `displayH` below from dividing by zero.
    if (width <= 0 || height <= 0)
        throw Error("the screen has no area: {} x {} pixels", width, height);
    ScreenRules rules;
    rules.displayW = std::max(width, height);
    rules.displayH = std::min(width, height);
    rules.scaleAspect = static_cast<double>(rules.displayH) / GameConfig::GAME_H;
    // In whole numbers, so that rounding noise cannot cost an exact fit its last pixel.
    rules.gameW = rules.displayW * GameConfig::GAME_H / rules.displayH;
    // For 1280 x 720 the stage is 1280 * 480 / 720 = 853 wide, which gives 66.5 here; 1024 x 768
    // gives 640 and -40.
    rules.guiDx = 0.5 * (rules.gameW - GameConfig::DESIGN_W);
    rules.lowQuality = rules.displayH <= MAX_LOW_QUALITY_HEIGHT;
    return rules;
}

void GameConfig::apply(const ScreenRules& rules) {
    GAME_W = rules.gameW;
    GUI_DX = rules.guiDx;
    scaleAspect = rules.scaleAspect;
    DISPLAY_W = rules.displayW;
    DISPLAY_H = rules.displayH;
    lowQuality = rules.lowQuality;
    // Folder and scale must change together, or pictures would be drawn at the wrong size.
    artType = lowQuality ? "sd" : "hd";
    scaleFactor = lowQuality ? 1 : 2;
}

} // namespace vrombo
