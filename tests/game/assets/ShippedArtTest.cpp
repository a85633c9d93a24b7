/*
 * Plays the game with the shipped art in both densities and fails when something asked for is
 * absent. One test walks through screens, one races nine bikes over a level built to ask for many
 * kinds of picture, and one compares the atlases with their pivot tables directly. TearDown also
 * requires an empty error log after each test.
 */
#include "base/Files.h"
#include "base/Log.h"
#include "base/Xml.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/Themes.h"
#include "game/gui/menu/CreditsGUI.h"
#include "game/race/bike/BikeObject.h"
#include "support/Paths.h"
#include "support/PlayedGame.h"
#include "support/RaceFixture.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::IsEmpty;

constexpr int BIKE_COUNT = 9;

/// What each theme does without, so that its levels must too.
const std::set<std::string> LACKING[LevelSettings::THEME_COUNT] = {
    {"line_spike", "line_top1"},          {},          {"line_bg", "line_spike", "line_top1", "tile_bg"},
    {"line_bg", "line_top", "line_top1"}, {"SpikesE"}, {},
};

/// A short sprint and, well past its finish, every kind of terrain and every object that picks a picture.
LevelRecord showroom(int theme) {
    const std::vector<Vec2> line{{5000, -900}, {5300, -900}};
    const std::vector<Vec2> block{{6000, -100}, {6300, -100}, {6300, -50}, {6000, -50}};
    std::vector records{
        ground({{0, 0}, {20000, 0}}),
        startAt({600, -40}),
        record("FinishZone", R"("x": 1200, "y": -200, "width": 40, "height": 400)"),
        record("WaterShaper", block, R"("density": 2, "viscosity": 3)"),
        record("SafePointE", R"("x": 7000, "y": -60, "width": 40, "height": 200, "id": 1)"),
        record("GeyserE", R"("x": 7500, "y": -60, "width": 400, "height": 50, "speed": 1000)"),
    };
    for (int kind = 0; kind < 8; ++kind) {
        records.push_back(record("GroundPather", line, fmt::format(R"("line": 1, "shape": 1, "lineId": {})", kind)));
        records.push_back(
            record("LandscapeShaper", block, fmt::format(R"("graphic": 1, "line": 1, "layer": {})", kind)));
        for (const char* className : {"DynamicPather", "PillarPather"})
            records.push_back(record(className, line, fmt::format(R"("graphic": 1, "type": {})", kind)));
    }
    std::vector<std::string> things{"BarrelE", "Plank0", "SpikesE", "Glass0", "Tnt0", "RemovedCrate"};
    if (theme == Themes::DESERT)
        things.insert(things.end(), {"VecDec_0", "Dec2_1"});
    // The theme cannot change inside the loop; its test keeps these decorations out of the cyber
    // theme altogether. 20 + i % 3 gives Dec20 to Dec22 over and over, while Dec0 to Dec9 come
    // once.
    for (int i = 0; theme != Themes::CYBER && i < 10; ++i)
        things.insert(things.end(), {fmt::format("Dec{}", i), fmt::format("Dec{}", 20 + i % 3)});
    // The growing record count spaces the objects 100 apart: 6 records and 8 * 4 from the loop put
    // the first at 8000 + 100 * 38 = 11800, over the ground, which ends at 20000.
    for (const std::string& className : things)
        records.push_back(record(className, fmt::format(R"("x": {}, "y": -40)", 8000 + 100 * records.size())));

    LevelRecord level = levelOf(records, theme);
    level.id = 2;
    return level;
}

/// The whole game with the "sd" or the "hd" art. A missing file or screen picture is logged, a missing layout entry
/// is thrown, and a missing race picture is noted in `missingKeys`.
class ShippedArt : public testing::TestWithParam<std::string> {
protected:
    void TearDown() override { EXPECT_THAT(errors.lines, IsEmpty()); }

    // Declared before the game, so it captures from the start of the boot and is still there when
    // the game is destroyed.
    ErrorCapture errors;
    PlayedGame game{{.size = GetParam() == "sd" ? PixelSize{720, 480} : PixelSize{1080, 720}}};
    std::set<std::string>& missing() { return AssetsStorage::instance().missingKeys; }
};

TEST_P(ShippedArt, EveryScreenGetsWhatItAsksFor) {
    game.bootToMenu();
    ASSERT_EQ(GameConfig::artType, GetParam());
    game.tap(game.placeOf("menu/menu", "credits_btn"));
    game.advance(1);
    ASSERT_NE(game.top<CreditsGUI>(), nullptr);
    game.openMap(GameData::CYBER);
    game.openMap(GameData::CAMPAIGN);
    game.tap({36, 24});
    game.waitFor("Bike Shop");
}

TEST_P(ShippedArt, EveryThemeAndEveryBikeGetsWhatItAsksFor) {
    for (int skin = 1; skin <= BIKE_COUNT; ++skin) {
        const int theme = (skin - 1) % LevelSettings::THEME_COUNT;
        SCOPED_TRACE(fmt::format("bike {} in theme {}", skin, theme));
        game.startRace(showroom(theme), theme == Themes::CYBER ? GameData::CYBER : GameData::CAMPAIGN, skin);
        // A skipped record might never ask for its picture, and the check of the missing keys
        // would then prove nothing about it.
        EXPECT_THAT(game.buildReport().skipped, IsEmpty());
        game.advance(0.5);
        game.bike().processDriverGround();
        // The crash comes before the ride, so the revive prompt has to appear and be tapped before
        // the bike goes on to the finish.
        game.bike().explode();
        game.waitFor("Tap to revive");
        game.advance(1);
        game.tap({400, 200});
        game.rideToFinish();
        game.waitForResults();
        // An exact match, so a picture that a theme gains must leave LACKING as well. The expected
        // sets differ from race to race, which holds only if the storage starts each race with an
        // empty set.
        EXPECT_EQ(missing(), LACKING[theme]);
    }
}

/// The game takes a picture without a pivot by its corner, and says nothing.
TEST_P(ShippedArt, EveryPictureOfAnAtlasHasItsPivot) {
    constexpr std::size_t FRAME_DIGITS = 4;
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(bakedAppDir() / GetParam())) {
        // A copy, since replace_extension below changes it in place; the .data file has to be read
        // before that.
        std::filesystem::path file = entry.path();
        if (file.extension() != ".data")
            continue;
        const auto pivots = LayoutData::decode(readFile(file), file.string()).pivots.entries;
        const XmlElement atlas = parseXml(readTextFile(file.replace_extension(".xml")));
        for (const XmlElement& frame : atlas.children) {
            const std::string_view name = frame.text("name");
            // Frames of an animation may share one pivot under the name without its last four
            // digits, as "smoke0007" under "smoke". For a name shorter than four the subtraction
            // wraps round and substr returns the whole name.
            EXPECT_TRUE(pivots.contains(name) || pivots.contains(name.substr(0, name.size() - FRAME_DIGITS)))
                << file << ": " << name;
            ++pictures;
        }
    }
    // Keeps an empty folder from passing.
    EXPECT_GT(pictures, 0);
}

INSTANTIATE_TEST_SUITE_P(, ShippedArt, testing::Values("sd", "hd"), [](const auto& density) { return density.param; });

} // namespace
} // namespace vrombo
