/*
 * Gathers from a level file what is known of its track before riding. The file is read twice: as a
 * level record for signs, checkpoints, ground and prizes, and as raw AMF3 for the pilot's hints.
 * The lookup of hints then works on the finished track.
 */
#include "ride/Track.h"

#include "base/Amf3.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Text.h"
#include "game/data/LevelFiles.h"
#include "game/data/LevelRecord.h"

#include <algorithm>

namespace vrombo::ride {
namespace {

Hint readHint(const Params& params) {
    // In the order of Hint::Kind, as the index found is cast to it: "lean" is at 2 and becomes
    // Lean. A missing name is refused like an unknown one.
    constexpr std::string_view KINDS[] = {"speed", "halt", "lean", "flip", "loop", "restless"};
    const auto* name = params["kind"].get<std::string>();
    const auto* kind = std::ranges::find(KINDS, name ? *name : "");
    if (kind == std::end(KINDS))
        throw Error("the pilot knows no hint \"{}\"", name ? *name : "");
    return {Hint::Kind(kind - KINDS), params.number("from"), params.number("to"), params.number("value")};
}

/// Only the baker leaves hints, and it writes AMF3.
Value hintsOf(const std::filesystem::path& levelFile) {
    try {
        return decodeAmf3(readFile(levelFile))["pilot"];
    } catch (const Error&) {
        // A file that can't be decoded this way yields a track without hints. An unknown kind of
        // hint is thrown outside this block and still stops the reading.
        return {};
    }
}

} // namespace

Track Track::read(const std::filesystem::path& levelFile) {
    const LevelRecord level = readLevelFile(levelFile);
    Track track;
    std::vector<Vec2> surface;
    for (const auto& layer : level.layers)
        for (const auto& [className, params] : layer) {
            if (className == "SafePointE")
                track.checkpoints.push_back(params.number("x"));
            if (className == "SignDanger" || className == "SignSlow" || className == "SignWait")
                track.warnings.push_back(params.number("x"));
            if (className == "FinishZone")
                track.finish = params.number("x");
            if (contains(className, "GroundPather") && params.isTrue("physic"))
                for (const Vec2 vertex : params.points("vertices", 2))
                    surface.push_back(params.position() + vertex);
        }
    std::ranges::sort(track.checkpoints);
    // The ground's vertices are relative to their object, so they were moved to its position
    // before being bounded here.
    track.world = Rect::around(surface);
    // An unreadable prize becomes 0 rather than being dropped, so the others keep their places.
    for (const std::string_view prize : split(level.settings.prizes, ','))
        track.prizes.push_back(parseNumber(prize).value_or(0));

    const Value hints = hintsOf(levelFile);
    if (const auto* list = hints.get<Value::Array>())
        for (const Value& hint : *list)
            track.hints.push_back(readHint(Params(hint)));
    return track;
}

const Hint* Track::hintAt(Hint::Kind kind, double x) const {
    // Both ends of a hint are included: with 100 to 200 listed before 200 to 300, x=200 gives the
    // former. The pointer leads into `hints` and lasts only as long as that stays unchanged.
    const auto found =
        std::ranges::find_if(hints, [&](const Hint& hint) { return hint.kind == kind && hint.covers(x); });
    return found == hints.end() ? nullptr : &*found;
}

} // namespace vrombo::ride
