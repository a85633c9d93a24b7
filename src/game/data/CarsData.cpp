/*
 * Holds the start point and the bikes of a race, passes the drive switch on to them, and reads the
 * flip bonus from XML. Until a reset, the last matching start record wins.
 */
#include "game/data/CarsData.h"

#include "base/Error.h"
#include "base/Xml.h"
#include "game/data/GameConfig.h"
#include "game/data/LevelRecord.h"

namespace vrombo {

Vec2 RaceCars::player() const {
    // Worked out on each call, so it follows the current stage width: 720 gives (360, 240).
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

void CarsData::setXml(const XmlElement& xml) {
    const XmlElement* stunts = xml.child("stunts");
    if (!stunts)
        throw Error("<{}> has no <stunts>", xml.name);
    FLIP = stunts->number("flip");
}

} // namespace vrombo
