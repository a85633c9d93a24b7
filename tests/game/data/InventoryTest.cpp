/*
 * Exercises the player's saved progress through the Inventory singleton, with a temporary folder
 * as the save directory. In two of the tests relaunch replaces the device and reads the saves
 * again, so the checks after it see stored data and not values left in memory. Damaged values are
 * written through the raw save objects and must count as never saved.
 */
#include "game/data/Inventory.h"

#include "base/Json.h"
#include "engine/app/HeadlessDevice.h"
#include "framework/utils/SaveLocalUtil.h"
#include "game/data/GameData.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

using testing::ElementsAre;

constexpr int CAMPAIGN = GameData::CAMPAIGN;
constexpr int CYBER = GameData::CYBER;

class InventoryTest : public testing::Test {
protected:
    InventoryTest() { relaunch(); }

    // The singleton outlives the device, so init has to run again after each new device to take up
    // that device's saves.
    void relaunch() {
        device.reset();
        device.emplace(DeviceOptions{.saveDir = saves.path()});
        inventory.init();
    }

    TempDir saves;
    std::optional<HeadlessDevice> device;
    Inventory& inventory = Inventory::instance();
};

// The return value is about the time alone: 3 stars in 70 s lift the stars from 2 to 3, yet it is
// false because 69.5 s stands. An equal time is no improvement, and a first result is one even
// with no stars.
TEST_F(InventoryTest, StarsAndTimesOnlyImprove) {
    const struct {
        int stars;
        double time;
        bool improved;
        int bestStars;
        double bestTime;
    } runs[] = {
        {0, 90, true, 0, 90},      {2, 69.5, true, 2, 69.5}, {0, 80, false, 2, 69.5},
        {2, 69.5, false, 2, 69.5}, {3, 70, false, 3, 69.5},  {1, -0.5, true, 3, -0.5},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.time);
        EXPECT_EQ(inventory.setRaceResult(CAMPAIGN, 5, run.stars, run.time), run.improved);
        EXPECT_EQ(inventory.getRaceResult(CAMPAIGN, 5), run.bestStars);
        EXPECT_EQ(inventory.getRaceTime(CAMPAIGN, 5), run.bestTime);
    }
    EXPECT_EQ(inventory.getRaceResult(CYBER, 5), std::nullopt);
}

TEST_F(InventoryTest, ProgressOutlastsTheRun) {
    inventory.setRaceResult(CAMPAIGN, 1, 3, 20);
    inventory.setRaceResult(CAMPAIGN, 75, 2, 30);
    inventory.setRaceResult(CYBER, 10, 1, 40);
    inventory.setScore(CYBER, 1, 1000);
    EXPECT_EQ(inventory.setScore(CYBER, 10, 2500), 3500);
    inventory.incStar();
    inventory.unlockSkin(4);
    inventory.saveCurrentSkin(4);
    inventory.saveCurrentSkin(3); // not owned
    inventory.unlockWorld(2);

    relaunch();
    // 3 + 2 from the campaign and 1 from cyber.
    EXPECT_EQ(inventory.getTotalStars(), 6);
    EXPECT_EQ(inventory.getTotalGears(), 1);
    EXPECT_EQ(inventory.getTotalScore(CYBER), 3500);
    EXPECT_EQ(inventory.getTotalScore(CAMPAIGN), 0);
    EXPECT_EQ(inventory.skin(), 4);
    EXPECT_THAT(inventory.worlds(), ElementsAre(0, 2));
    EXPECT_EQ(inventory.raceSave().getValue("rc_10_t"), 40);
    EXPECT_EQ(inventory.shopSave().getValue("skins"), parseJson(R"({"1": true, "4": true})"));
}

TEST_F(InventoryTest, AValueOfTheWrongTypeReadsAsAbsent) {
    for (const char* key : {"r_1_r", "r_1_s", "r_2_t", "as"})
        inventory.raceSave().saveValue(key, "3");
    inventory.raceSave().saveValue("r_2_r", 1);
    inventory.shopSave().saveValue("wr", 7);
    // A value that is no boolean, a key that is no number and a bike that does not exist; the
    // saved choice of 40 then falls back to bike 1.
    inventory.shopSave().saveValue("skins", parseJson(R"({"2": "yes", "x": true, "40": true})"));
    inventory.shopSave().saveValue("skin", 40);

    relaunch();
    EXPECT_EQ(inventory.getTotalStars(), 1);
    EXPECT_EQ(inventory.getTotalScore(CAMPAIGN), 0);
    EXPECT_THAT(inventory.worlds(), ElementsAre(0));
    EXPECT_EQ(inventory.skin(), 1);
    EXPECT_TRUE(inventory.isSkinAvailable(1));
    EXPECT_FALSE(inventory.isSkinAvailable(2));
    // No usable time is stored for either level, so even 99 s counts as an improvement.
    EXPECT_TRUE(inventory.setRaceResult(CAMPAIGN, 1, 0, 99));
    EXPECT_TRUE(inventory.setRaceResult(CAMPAIGN, 2, 0, 99));
}

} // namespace
} // namespace vrombo
