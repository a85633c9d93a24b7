/*
 * Turns a level record into a picture or a clip and picks the layer it is drawn in. The
 * constructor sets a default layer, which `create` may override by theme or class name. Clips are
 * handed to the race clock, so no update is needed here.
 */
#include "game/race/decor/DecorObject.h"

#include "game/assets/AssetsStorage.h"
#include "game/assets/GraphicUtil.h"
#include "game/data/RacesData.h"
#include "game/data/Themes.h"
#include "game/race/world/ObjectTypes.h"
#include "game/race/world/VekGameCore.h"

#include <charconv>

namespace vrombo {

namespace {

/// "Dec13" to "Dec16" stand behind the terrain in every theme.
bool isDistant(std::string_view className) {
    // Parsing stops at the first non-digit: "Dec13_dup2" gives 13. Without leading digits the
    // number stays 0, which is not distant.
    const std::string_view digits = className.substr(std::string_view("Dec").size());
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number >= 13 && number <= 16;
}

} // namespace

DecorObject::DecorObject(bool isBack) {
    type = isBack ? ObjectTypes::LANDSCAPE : ObjectTypes::FRONT;
}

void DecorObject::create(const ObjectRecord& record) {
    if (RacesData::theme() == Themes::MARS || isDistant(record.className))
        type = ObjectTypes::LANDSCAPE_BACK;

    // Copies share one picture: "Dec5_dup2" becomes "Dec5". A name without the suffix is kept
    // whole.
    const std::string key = record.className.substr(0, record.className.find("_dup"));
    graphic = GraphicUtil::createGraphic(key, record.params);
    if (auto* clip = dynamic_cast<MovieClip*>(graphic.get())) {
        clip->setPivot(AssetsStorage::instance().pivots[key + "_anim"]);
        VekGameCore::instance().clock().add(*clip);
    }
}

void DecorActObject::create(const ObjectRecord& record) {
    id = record.params.integer("id");
    DecorObject::create(record);
}

} // namespace vrombo
