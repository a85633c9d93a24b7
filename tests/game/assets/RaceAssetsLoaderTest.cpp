/*
 * Follows race art through loading, swapping and failure. A race build needs the shared set, the
 * set of the level's theme and the set of the bike, and a second build replaces just those that
 * differ. The broken cases damage a private copy of the art: a bad table throws an error with the
 * file's name, while bad theme pivots are logged and the race is still built.
 */
#include "game/assets/RaceAssetsLoader.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"
#include "game/assets/AssetsStorage.h"
#include "game/data/CarsData.h"
#include "support/Paths.h"
#include "support/RaceFixture.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(RaceAssetsLoaderTest, SwapsOnlyTheSetsThatDiffer) {
    RaceFixture race;
    AssetsStorage& assets = AssetsStorage::instance();
    const ErrorCapture errors;
    race.buildWithoutBike(levelOf({}, 1));
    const TexturePtr finish = assets.getByKey("finish");
    // Weak pointers do not keep the tile and the bike alive, so they can show that the old
    // textures were freed. The finish is held by a shared pointer, so the later comparison cannot
    // match a new texture at the same address.
    const std::weak_ptr<const Texture> jungleTile = assets.getByKey("tile");
    const std::weak_ptr<const Texture> firstBike = assets.getByKey("base");

    bool completed = false;
    const Scope scope;
    RaceAssetsLoader loader;
    loader.complete.add(scope, [&] { completed = true; });
    loader.start();
    EXPECT_TRUE(completed) << "with nothing to load it completes at once";

    race.build(levelOf({}, 4), 2);
    EXPECT_TRUE(jungleTile.expired() && firstBike.expired());
    EXPECT_EQ(assets.getByKey("finish"), finish);
    EXPECT_EQ(assets.findByKey("Dec1"), nullptr);
    EXPECT_NE(assets.pivots["Dec1"], Vec2{}) << "pivots are never forgotten";
    EXPECT_EQ(CarsData::params->skinId, 2);
    EXPECT_THAT(errors.lines, testing::IsEmpty());

    EXPECT_THAT(assets.getFramesByKey("geyser_anim"), testing::IsEmpty()) << "only the theme answers for all sets";
    EXPECT_THAT(assets.getFramesByKey("geyser_anim", AssetsStorage::UN), testing::Not(testing::IsEmpty()));
}

/// With a copy of the application's "sd" art to damage.
class BrokenAssetsTest : public testing::Test {
protected:
    // The art is copied before the race is made, hence the optional: a plain member would be built
    // before this body runs. "sd/gui" is not copied, which AMissingGuiSetIsAnError relies on.
    BrokenAssetsTest() {
        for (const char* folder : {"sd/un", "sd/0", "sd/bike", "data/cars"}) {
            std::filesystem::create_directories(app / folder);
            std::filesystem::copy(bakedAppDir() / folder, app / folder);
        }
        race.emplace(DeviceOptions{.size = {800, 480}, .appDir = app.path()});
    }

    TempDir app;
    ErrorCapture errors;
    std::optional<RaceFixture> race;
};

TEST_F(BrokenAssetsTest, ABrokenTableFailsTheLoadByNameAndTheNextLoadTriesAgain) {
    const struct {
        const char* file;
        const char* content;
        const char* reason;
    } faults[] = {
        {"sd/bike/bike.geom", "{}", "bike.geom: driver_head: \"x\" is missing"},
        {"sd/un/objects.geom", R"({"Tnt0": {"w": 5}})", "objects.geom: Tnt0: \"h\" is missing"},
        {"sd/un/ingame.data", "?", "ingame.data"},
    };
    // Each file is repaired before the next is broken, so one fault is tested at a time. The same
    // fixture then builds without problems, so a failed load leaves nothing behind that passes for
    // loaded.
    for (const auto& fault : faults) {
        const Bytes sound = readFile(app / fault.file);
        writeTextFile(app / fault.file, fault.content);
        EXPECT_THAT([&] { race->build(levelOf({})); }, ThrowsMessage<Error>(HasSubstr(fault.reason)));
        writeFile(app / fault.file, sound);
    }
    race->build(levelOf({record("BarrelE", R"("x": 0, "y": 0)")}));
    EXPECT_THAT(race->report().problems(), testing::IsEmpty());
}

TEST_F(BrokenAssetsTest, ARaceGoesAheadWithoutItsThemesPivots) {
    writeTextFile(app / "sd/0/theme0.data", "?");
    race->build(levelOf({}));
    EXPECT_THAT(errors.lines, testing::ElementsAre(HasSubstr("theme0.data")));
}

TEST_F(BrokenAssetsTest, AMissingGuiSetIsAnError) {
    const Scope scope;
    AssetsStorage::loadGui({scope, [] { FAIL() << "reported as loaded"; }});
    // The load fails while time advances, not in loadGui, and the callback must not run.
    EXPECT_THAT([&] { race->advance(1); }, ThrowsMessage<Error>(HasSubstr("sd/gui/")));
}

} // namespace
} // namespace vrombo
