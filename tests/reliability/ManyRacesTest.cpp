#include "engine/audio/Audio.h"
#include "engine/render/Surface.h"
#include "framework/gamecore/TorsaPhysics.h"
#include "game/data/GameConfig.h"
#include "game/data/Inventory.h"
#include "game/gui/ingame/FinishGUI.h"
#include "game/race/bike/BikeObject.h"
#include "game/sounds/Sounds.h"
#include "game/states/Routes.h"
#include "reliability/Trial.h"
#include "support/PlayedGame.h"
#include "support/ShippedLevels.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vrombo {
namespace {

/// The system's libraries keep a little of their own.
constexpr std::size_t MEMORY_SLACK = 16 << 10; // bytes

std::size_t bytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

/// The themes take turns, and within each its levels.
std::vector<ShippedLevel> schedule(int races) {
    std::map<int, std::vector<ShippedLevel>> byTheme;
    for (const ShippedLevel& level : shippedLevels())
        byTheme[level.theme].push_back(level);
    std::vector<ShippedLevel> levels;
    for (std::size_t turn = 0; std::ssize(levels) < races; ++turn)
        for (const auto& [theme, ofTheme] : byTheme)
            levels.push_back(ofTheme[turn % ofTheme.size()]);
    levels.resize(static_cast<std::size_t>(races));
    return levels;
}

class ManyRaces : public testing::Test {
protected:
    ManyRaces() {
        game.bootToMenu();
        GameConfig::RATE = false; // the question would hold up the results
    }

    /// Every race has a wreck, a revival and a restart; two of three end at the results.
    void race(const ShippedLevel& level, int number) {
        game.startRace(level.zoneId, level.raceId, 1 + number % Inventory::SKIN_COUNT);
        game.ride(1);
        game.advance(trialLength(1, 8));
        game.bike().explode();
        game.advance(0.3);
        if (atFullLength())
            game.draw();
        game.tapKey(keys::SPACE);
        game.ride(0);
        game.tapKey('R');
        game.waitForState(StateName::RACE);
        if (number % 3 == 2) {
            game.tapKey('Q');
        } else {
            game.bike().processFinish();
            game.waitForResults();
            game.top<FinishGUI>()->exit_btn->pressed.notify();
        }
        game.waitForState(mapOfZone(level.zoneId));
    }

    /// The last race's art stays loaded, so every count is taken after the same one.
    std::map<std::string, std::size_t> census() {
        race(shippedLevels().front(), 2);
        game.advance(10);
        // A software renderer holds the pictures of past frames until it reuses their places, and with threads of its
        // own it opens more of them whenever it is busy, so it keeps more or less by chance. A new context frees them.
        game.loseContext();
        const physics::Space& space = TorsaPhysics::space();
        return {
            {"textures", Surface::liveCount()},
            {"bodies", space.bodies().size()},
            {"joints", space.jointCount()},
            {"frame listeners", game.enterFrame.numListeners() + game.polled.numListeners()},
            {"key listeners",
             game.keyDown.numListeners() + game.stage().keyDown.numListeners() + game.stage().keyUp.numListeners()},
            {"focus listeners", game.activated.numListeners() + game.deactivated.numListeners()},
            {"animations", game.clock().size()},
            {"channels", game.audio().mixer().channelCount()},
            {"sounds", Sounds::instance().tracksMgr.soundCount() + Sounds::instance().sfxMgr.soundCount()},
        };
    }

    PlayedGame game;
};

TEST_F(ManyRaces, LeaveNothingBehind) {
    const std::vector<ShippedLevel> levels = schedule(trialLength(Inventory::SKIN_COUNT, 100));
    const auto raceThemAll = [&] {
        for (int number = 0; const ShippedLevel& level : levels)
            race(level, number++);
        return census();
    };

    // Results grow the save, and lists keep the room that the largest level needed, so the first round sets the mark.
    const auto atFirst = raceThemAll();
    const std::size_t bytesAtFirst = bytesInUse();
    EXPECT_EQ(raceThemAll(), atFirst);
    EXPECT_LE(bytesInUse(), bytesAtFirst + MEMORY_SLACK);
    EXPECT_EQ(atFirst.at("bodies") + atFirst.at("joints"), 0u);
    fmt::print("{}, bytes in use: {} and then {}\n", atFirst, bytesAtFirst, bytesInUse());
}

} // namespace
} // namespace vrombo
