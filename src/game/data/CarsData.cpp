#include "game/data/CarsData.h"

#include "base/Files.h"
#include "base/Xml.h"
#include "engine/app/Device.h"
#include "game/data/ErrorContext.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelRecord.h"

namespace vrombo {

Vec2 RaceCars::player() const {
    return player_.value_or(Vec2{0.5 * GameConfig::GAME_W, 0.5 * GameConfig::GAME_H});
}

void RaceCars::add(const ObjectRecord& record) {
    if (record.className == START_POINT)
        player_ = record.params.position();
}

void RaceCars::reset() {
    player_.reset();
    cars.clear();
}

void RaceCars::setDrive(bool value) {
    for (IDriven* car : cars)
        car->setDrive(value);
}

void CarsData::loadSettings() {
    const std::filesystem::path file = device().appDir() / "data/car.xml";
    const std::string text = readTextFile(file);
    FLIP = within(file.string(), [&] {
        const XmlElement root = parseXml(text);
        const XmlElement* stunts = root.child("stunts");
        if (!stunts)
            throw Error("there is no element \"stunts\"");
        return stunts->number("flip");
    });
}

} // namespace vrombo
