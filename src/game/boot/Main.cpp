/*
 * Waits on the frame event until the splash time is over, then sets up the screen, fonts and stage
 * and hands the splash's removal to GameRoot. After that it starts and stops display and sound as
 * the application comes and goes.
 */
#include "game/boot/Main.h"

#include "base/Log.h"
#include "engine/app/Device.h"
#include "game/assets/Embedded.h"
#include "game/boot/GameRoot.h"
#include "game/data/GameConfig.h"
#include "game/sounds/Sounds.h"

namespace vrombo {

Main::Main(std::function<void()> removeSplash) : removeSplash_(std::move(removeSplash)) {
    device().enterFrame.add(scope_, [this] {
        if (device().milliseconds() < SPLASH_TIME)
            return;
        // Has to come before init, which puts its own listeners on the same scope; cancelling
        // afterwards would drop those.
        scope_.cancel();
        init();
    });
}

void Main::init() {
    const PixelSize screen = device().enterImmersiveMode().value_or(device().screenSize());
    // Applied before the stage is sized and the game starts, as GAME_W and GAME_H are read below.
    GameConfig::apply(screenRulesFor(screen.width, screen.height));
    Embedded::registerFonts();

    device().setKeepAwake(true);
    device().activated.add(scope_, [this] { activate(); });
    device().deactivated.add(scope_, [this] { deactivate(); });
    device().exiting.add(scope_, [] { logDebug("Main::onExiting>>on exiting"); });

    Stage& stage = device().stage();
    stage.setSize({static_cast<double>(GameConfig::GAME_W), GameConfig::GAME_H});
    stage.add<GameRoot>()->start(std::move(removeSplash_));
}

void Main::activate() {
    // A repeated event does nothing, nor does an activation before the first deactivation, since
    // active_ starts as true.
    if (std::exchange(active_, true))
        return;
    logDebug("Main::activate>>");
    // Kept outside the try block, so a failure in the sounds can't keep the display from starting.
    device().startDisplay();
    try {
        Sounds::instance().activate();
        device().enterImmersiveMode();
    } catch (const std::exception& error) {
        logError("Main::activate>>error in activate: {}", error.what());
    }
}

void Main::deactivate() {
    if (!std::exchange(active_, false))
        return;
    logDebug("Main::deactivate>>");
    device().stopDisplay();
    try {
        Sounds::instance().deactivate();
    } catch (const std::exception& error) {
        logError("Main::deactivate>>error in deactivate: {}", error.what());
    }
}

} // namespace vrombo
