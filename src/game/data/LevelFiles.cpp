/*
 * Reads level and bike files, decodes them into typed records and makes a chosen level the current
 * one. Decoding runs inside `within`, so its errors carry the file's path. Results are built in
 * local objects and shared state is assigned only afterwards.
 */
#include "game/data/LevelFiles.h"

#include "base/Amf3.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/app/Device.h"
#include "game/data/CarsData.h"
#include "game/data/ErrorContext.h"
#include "game/data/GameData.h"
#include "game/data/RacesData.h"

namespace vrombo {

namespace {

Value decodeEitherForm(ByteView bytes) {
    try {
        // JSON is tried only after AMF3 has failed, and when both fail the error gives both
        // reasons.
        return decodeAmf3(bytes);
    } catch (const Error& binaryError) {
        return within(fmt::format("neither AMF3 ({}) nor JSON", binaryError.what()),
                      [&] { return parseJson(asText(bytes)); });
    }
}

} // namespace

std::string levelPath(int zoneId, int raceId) {
    return fmt::format("data/{}/{}.rrl", zoneId == GameData::CYBER ? "maps_cyber" : "maps", raceId);
}

LevelRecord readLevelFile(const std::filesystem::path& file) {
    const Bytes bytes = readFile(file);
    return within(file.string(), [&] { return LevelRecord::read(decodeEitherForm(bytes)); });
}

CarParams readBikeFile(const std::filesystem::path& file) {
    const std::string text = readTextFile(file);
    return within(file.string(), [&] {
        CarParams params;
        params.setData(parseJson(text));
        // The default density is 0, so a file that omits the key is refused as well.
        if (params.driverDensity <= 0)
            throw Error("the bike has no rider: \"driverDensity\" must be above 0");
        return params;
    });
}

void loadBikeParams() {
    // A failed read leaves the params empty, so the next call tries again.
    if (!CarsData::params)
        CarsData::params = readBikeFile(device().appDir() / "data/cars/1");
}

void loadLevel(int zoneId, int raceId) {
    auto level = std::make_shared<LevelRecord>(readLevelFile(device().appDir() / levelPath(zoneId, raceId)));
    level->id = raceId;
    // The last file to be read, so it comes before the assignments: if it throws, the previous
    // selection is still whole.
    loadBikeParams();
    GameData::zoneID = zoneId;
    GameData::raceId = raceId;
    RacesData::setMap(std::move(level));
}

} // namespace vrombo
