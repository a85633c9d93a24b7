/*
 * Removes or cuts the game's files one at a time and checks that the game copes. For each file on
 * trial, damageEachFile damages it, runs copesWithout in a process of its own, then restores the
 * file and clears the save. Inside that process a Tour plays through the screens that may need the
 * file, while the error log is captured. A tour that ends normally or with an Error passes if the
 * file is named, except that a shortened sound may go unnoticed.
 */
#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "game/data/GameData.h"
#include "game/data/Inventory.h"
#include "game/data/RacesData.h"
#include "game/gui/common/SmallPreloader.h"
#include "game/gui/ingame/FinishGUI.h"
#include "game/gui/map/MapGUI.h"
#include "game/gui/menu/CreditsGUI.h"
#include "game/gui/menu/MenuGUI.h"
#include "game/gui/shop/ShopGUI.h"
#include "game/race/bike/BikeObject.h"
#include "game/states/Routes.h"
#include "reliability/Trial.h"
#include "support/PlayedGame.h"
#include "support/ShippedLevels.h"
#include "support/TestApp.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vrombo {
namespace {

namespace fs = std::filesystem;

/// The way through the game that passes every place where one file may be needed.
class Tour {
public:
    Tour(const TestApp& app, const fs::path& file) : file_(file.string()), game_(onScreenFor(file_, app.options())) {}

    void run() {
        Inventory& inventory = Inventory::instance();
        game_.bootToMenu();
        visit(*game_.top<MenuGUI>()->add<CreditsGUI>());
        visit(*ShopGUI::open(*game_.top<MenuGUI>()));

        // Riding the skin that the damaged file belongs to is what makes the race load that file.
        inventory.unlockSkin(bike());
        inventory.saveCurrentSkin(bike());
        // The results advertise a bike that the player lacks, and there are three such adverts.
        for (int race = 0; race < (contains(file_, "/gui/bike") ? 3 : 1); ++race)
            play(level());

        game_.finishLevels(GameData::CAMPAIGN, 1, 3);
        for (const int zoneId : {GameData::CAMPAIGN, GameData::CYBER})
            openMap(zoneId);
        game_.tapKey(keys::BACK);
        game_.waitForState(StateName::MENU);
        game_.advance(1); // the promotion
        look();
    }

private:
    // Art under hd/ is wanted only on a larger screen, so on the default one its loss would never
    // show.
    static DeviceOptions onScreenFor(std::string_view file, DeviceOptions options) {
        if (file.starts_with("hd/"))
            options.size = {1280, 720};
        return options;
    }

    int bike() const {
        // The dot after the number keeps bike1 from matching a file of bike10.
        for (int skin = 1; skin <= Inventory::SKIN_COUNT; ++skin)
            if (contains(file_, fmt::format("/bike/bike{}.", skin)))
                return skin;
        return 1;
    }

    const ShippedLevel& level() const {
        // A damaged level file selects itself and damaged theme art selects the first level with
        // that theme. Other files make do with the first level.
        for (const ShippedLevel& level : shippedLevels())
            if (level.file == file_ || contains(file_, fmt::format("d/{}/", level.theme)))
                return level;
        return shippedLevels().front();
    }

    void look() {
        // Drawing waits for the curtain, because a picture taken earlier could miss the art behind
        // it.
        game_.waitForCurtain();
        game_.sketch();
    }

    void visit(Sprite& overlay) {
        look();
        overlay.dispose();
    }

    void openMap(int zoneId) {
        game_.openMap(zoneId);
        look();
    }

    void play(const ShippedLevel& level) {
        openMap(level.zoneId);
        // The map counts its races from zero.
        game_.top<MapGUI>()->select.dispatch(level.raceId - 1);
        game_.waitForCurtain();
        // A level that cannot be read leaves the game on the map with a message. That is an
        // accepted end of the race, and the tour goes on from there.
        if (game_.state() != StateName::RACE) {
            game_.waitFor("Level could not be loaded");
            return;
        }
        game_.ride(1);
        game_.advance(0.5);
        game_.bike().explode();
        game_.advance(0.2);
        look();
        // The wreck is revived before the finish, so the tour passes the art of both.
        game_.tapKey(keys::SPACE);
        game_.bike().processFinish();
        game_.waitForResults();
        look();
        game_.top<FinishGUI>()->exit_btn->pressed.notify();
        game_.waitForState(mapOfZone(level.zoneId));
    }

    // Must stay declared before game_, whose initializer reads it to choose the screen.
    std::string file_;
    PlayedGame game_;
};

/// The game must finish the tour or stop with the file's name. If it goes on, its log must name the file, which also
/// shows that the tour has come by it.
bool copesWithout(const TestApp& app, const fs::path& file, bool mayGoUnnoticed) {
    const ErrorCapture errors;
    const auto namesTheFile = testing::HasSubstr(file.filename());
    try {
        Tour(app, file).run();
        if (!mayGoUnnoticed) {
            EXPECT_THAT(errors.lines, testing::Contains(namesTheFile));
        }
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), namesTheFile);
    }
    // Failures are those of this process, which runs a single tour, so the answer concerns this
    // file alone.
    return !testing::Test::HasFailure();
}

/// All of them, or a few at random.
std::vector<fs::path> filesOnTrial(Random& random) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bakedAppDir()))
        if (entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(bakedAppDir()));
    // Directory order is unspecified, and without sorting the same seed would pick different
    // files.
    std::ranges::sort(files);
    if (atFullLength())
        return files;
    const auto any = [&] { return files[random.next() % files.size()]; };
    return {"sd/un/vura_duvov_head.pex", any(), any(), any()};
}

void damageEachFile(bool truncate) {
    const TestApp app;
    // The tour plays the shipped levels, so they are put back into the test app first.
    for (const ShippedLevel& level : shippedLevels())
        app.restore(level.file);

    // Doubling the seed gives the two tests different sequences for any seed: 7 yields 14 for
    // removal and 15 for truncation.
    Random random(2 * trialSeed() + (truncate ? 1 : 0));
    std::vector<std::string> failed;
    for (const fs::path& file : filesOnTrial(random)) {
        // Trailing white space is left out, since losing only that might not damage a text file.
        const std::string whole(trim(readTextFile(bakedAppDir() / file)));
        // One cut in four empties the file. The others keep fewer bytes than whole has, so
        // something is lost every time.
        const std::size_t kept = random.below(4) == 0 ? 0 : random.next() % whole.size();
        truncate ? app.write(file, whole.substr(0, kept)) : app.remove(file);

        // A sound cut short can still be decoded and played up to the cut, so the log need not
        // mention it.
        const bool isShorterSound = truncate && file.extension() == ".mp3";
        // A crash or hang ends only the child process, and the loop goes on to collect every
        // failing file.
        if (!succeedsInOwnProcess([&] { return copesWithout(app, file, isShorterSound); }))
            failed.push_back(truncate ? fmt::format("{} cut to {} bytes", file.string(), kept) : file.string());
        app.restore(file);
        // Progress from one tour would otherwise change what the next one meets.
        fs::remove_all(app.options().saveDir);
    }
    EXPECT_THAT(failed, testing::IsEmpty());
}

TEST(DamagedFiles, AMissingOneIsNamedAndNeverCrashesOrHangsTheGame) {
    damageEachFile(false);
}

TEST(DamagedFiles, ATruncatedOneIsNamedAndNeverCrashesOrHangsTheGame) {
    damageEachFile(true);
}

} // namespace
} // namespace vrombo
