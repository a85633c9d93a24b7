/*
 * Feeds good and damaged files to the readers of levels, bike tuning and settings. Each test
 * writes its files into a temporary application folder, which the device is given, and calls a
 * reader; a fault must come back as an Error that names the file. Loading a level also touches
 * shared race state: RacesData and GameData change on success and stay as they were on failure.
 */
#include "game/data/LevelFiles.h"

#include "base/Amf3.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/app/HeadlessDevice.h"
#include "game/data/CarsData.h"
#include "game/data/GameData.h"
#include "game/data/RacesData.h"
#include "game/data/SettingsFile.h"
#include "support/Paths.h"

#include <gmock/gmock.h>

namespace vrombo {
namespace {

constexpr std::string_view LEVEL = R"({
    "settings": {"gravityY": 900.5, "theme": 2, "prizes": "40,50,60", "countdown": 3},
    "layers": [null, [{"className": "PlayerWP", "params": {"x": 10, "y": -2.5}}, {"params": {}}]]})";

// An empty reason matches any message, so such a case checks the file name alone.
auto failsWith(const std::string& file, const std::string& reason) {
    return testing::ThrowsMessage<Error>(testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(reason)));
}

class LevelFilesTest : public testing::Test {
protected:
    struct BadFile {
        std::string content;
        std::string reason;
    };

    TempDir app;
    HeadlessDevice device{{.appDir = app.path()}};
};

TEST_F(LevelFilesTest, BothFormsGiveTheSameRecord) {
    writeTextFile(app / "text.rrl", LEVEL);
    writeFile(app / "binary.rrl", encodeAmf3(parseJson(LEVEL)));

    const LevelRecord level = readLevelFile(app / "binary.rrl");
    EXPECT_EQ(level, readLevelFile(app / "text.rrl"));
    EXPECT_EQ(level.settings, (LevelSettings{900.5, 2, "40,50,60"}));
    // A null layer is kept as an empty one, so later layers keep their index, and a record without
    // a className is still counted.
    ASSERT_THAT(level.layers, testing::ElementsAre(testing::IsEmpty(), testing::SizeIs(2)));
    EXPECT_EQ(level.layers[1][0].params.position(), (Vec2{10, -2.5}));
}

TEST_F(LevelFilesTest, ABadLevelFileIsNamedWithItsFault) {
    EXPECT_THAT([&] { readLevelFile(app / "7.rrl"); }, failsWith("7.rrl", ""));

    const std::string binary(asText(encodeAmf3(parseJson(LEVEL))));
    // Layers are counted from 0, so the 5 in [[], 5] is reported as layer 1.
    const BadFile files[] = {
        {"", "neither AMF3"},
        {binary.substr(0, binary.size() / 2), "neither AMF3"},
        {"[1, 2]", "\"settings\""},
        {R"({"settings": {"gravityY": 1}, "layers": {}})", "\"layers\""},
        {R"({"settings": {"gravityY": 1}, "layers": [[], 5]})", "layer 1"},
        {R"({"settings": {"theme": 1}, "layers": []})", "\"gravityY\" is missing"},
        {R"({"settings": {"gravityY": 1, "theme": 6}, "layers": []})", "theme 6"},
        {R"({"settings": {"gravityY": 1, "prizes": [1]}, "layers": []})", "\"prizes\""},
    };
    for (const BadFile& file : files) {
        writeTextFile(app / "7.rrl", file.content);
        EXPECT_THAT([&] { readLevelFile(app / "7.rrl"); }, failsWith("7.rrl", file.reason));
    }
}

TEST_F(LevelFilesTest, TheBikeFileOverridesOnlyWhatItNames) {
    // driverDensity is the one value a bike file cannot lack: "{}" fails for want of a rider. wd
    // drops its fraction, 1.9 becoming 1, and maxTorque, which is not named here, keeps its
    // default.
    writeTextFile(app / "bike", R"({"driverDensity": 1, "nitro": 5, "wd": 1.9, "torque": 7.5, "colorId": 4})");
    const CarParams params = readBikeFile(app / "bike");
    EXPECT_EQ(params.wd, 1);
    EXPECT_EQ(params.torque, 7.5);
    EXPECT_EQ(params.maxTorque, 2000);
    EXPECT_EQ(params.getData()["torque"], 7.5);
    // A name that is no bike parameter, such as colorId, does not reach getData.
    EXPECT_TRUE(params.getData()["colorId"].isNull());

    const BadFile files[] = {
        {"{", ""}, {"[]", "one object"}, {R"({"torque": "lots"})", "\"torque\""}, {"{}", "no rider"}};
    for (const BadFile& file : files) {
        writeTextFile(app / "tuning", file.content);
        EXPECT_THAT([&] { readBikeFile(app / "tuning"); }, failsWith("tuning", file.reason));
    }
}

TEST_F(LevelFilesTest, OnlyALevelThatLoadsReplacesTheCurrentOne) {
    writeTextFile(app / "data/cars/1", R"({"driverDensity": 1})");
    writeTextFile(app / "data/maps_cyber/3.rrl", LEVEL);
    loadLevel(GameData::CYBER, 3);
    EXPECT_EQ(RacesData::map()->id, 3);

    // Set by hand so that the checks below can tell whether a load cleared them.
    RacesData::data.assetsReady = RacesData::data.restarted = true;
    EXPECT_THAT([] { loadLevel(GameData::CAMPAIGN, 4); }, failsWith("maps/4.rrl", ""));
    // Setting the map that is already current must not clear the flags.
    RacesData::setMap(RacesData::map());
    EXPECT_EQ(GameData::raceId, 3);
    EXPECT_TRUE(RacesData::data.assetsReady && RacesData::data.restarted);

    std::filesystem::remove(app / "data/cars/1"); // read once per run
    // A fresh load clears both flags even for the level that is already current; the bike comes
    // from memory, as its file is gone.
    loadLevel(GameData::CYBER, 3);
    EXPECT_FALSE(RacesData::data.assetsReady || RacesData::data.restarted);
}

TEST_F(LevelFilesTest, TheFlipBonusComesFromTheSettingsFile) {
    const auto loadSettings = [] { readSettingsFile("data/car.xml", CarsData::setXml); };
    writeTextFile(app / "data/car.xml", R"(<data><stunts flip="0.75"/></data>)");
    loadSettings();
    EXPECT_EQ(CarsData::FLIP, 0.75);

    // In turn an element left open, a missing element and a value that is no number.
    const BadFile files[] = {{"<data>", ""}, {"<data/>", "stunts"}, {R"(<data><stunts flip="x"/></data>)", "flip"}};
    for (const BadFile& file : files) {
        writeTextFile(app / "data/car.xml", file.content);
        EXPECT_THAT(loadSettings, failsWith("car.xml", file.reason));
    }
}

} // namespace
} // namespace vrombo
