#include "fuzz/FuzzTarget.h"

#include "base/Amf3.h"
#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/render/Painter.h"
#include "game/data/LevelFiles.h"
#include "support/Paths.h"
#include "support/RaceFixture.h"
#include "support/ShippedLevels.h"

#include <set>

namespace vrombo {

namespace {

/// A hinge or a mover needs the bodies that were built just before it.
constexpr std::ptrdiff_t RECORDS_PER_SEED = 3;
constexpr std::size_t MAX_SEED_SIZE = 2000; // bytes
constexpr int RIDE_FRAMES = 10;

/// Records of one kind take the same way through the builder: they have one class, numbers aside, and the same keys.
std::string kindOf(const Value& record) {
    std::string kind = *record["className"].get<std::string>();
    std::erase_if(kind, [](char c) { return c >= '0' && c <= '9'; });
    for (const auto& [key, value] : *record["params"].get<Value::Object>())
        kind += ' ' + key;
    return kind;
}

/// A level of those records alone, with the bike dropped on the last of them.
Value excerpt(const Value& level, Value::Array records) {
    const Vec2 place = Params(records.back()["params"]).position();
    records.emplace_back(
        Value::Object{{"className", "PlayerWP"}, {"params", Value::Object{{"x", place.x}, {"y", place.y - 30}}}});
    return Value::Object{{"settings", level["settings"]}, {"layers", Value::Array{Value(std::move(records))}}};
}

/// The input is a level's file. It is built, ridden, set off, painted, revived and restarted.
class LevelTarget final : public FuzzTarget, RaceFixture {
public:
    LevelTarget() : RaceFixture({.size = {960, 640}}) {}

    /// An excerpt for each kind of record in the shipped levels; every eighth of them as JSON.
    std::vector<Bytes> seeds() const override {
        std::vector<Bytes> found;
        std::set<std::string> kinds;
        for (const ShippedLevel& shipped : shippedLevels()) {
            const Value level = decodeAmf3(readFile(bakedAppDir() / shipped.file));
            for (const Value& layer : *level["layers"].get<Value::Array>()) {
                const Value::Array& records = *layer.get<Value::Array>();
                for (auto last = records.begin(); last != records.end(); ++last) {
                    if (kinds.contains(kindOf(*last)))
                        continue;
                    const auto first = last - std::min(RECORDS_PER_SEED - 1, last - records.begin());
                    const Value seed = excerpt(level, {first, last + 1});
                    if (encodeAmf3(seed).size() > MAX_SEED_SIZE)
                        continue;
                    kinds.insert(kindOf(*last));
                    found.push_back(found.size() % 8 == 0 ? toBytes(toJson(seed)) : encodeAmf3(seed));
                }
            }
        }
        return found;
    }

    bool run(ByteView input) override {
        const ErrorCapture complaints;
        writeFile(dir_ / "level.rrl", input);
        try {
            build(readLevelFile(dir_ / "level.rrl"));
        } catch (const Error&) {
            return false; // the game goes back to its map
        }
        ride(1, 1);
        runFrames(RIDE_FRAMES / 2);
        for (const IActivatable* member : all<IActivatable>())
            world().activate(member->id, true);
        runFrames(RIDE_FRAMES / 2);
        paint(painter_, viewport(screenSize()));
        revive();
        runFrames(1);
        restart();
        runFrames(1);
        return true;
    }

private:
    TempDir dir_;
    Painter painter_;
};

} // namespace

std::unique_ptr<FuzzTarget> makeLevelTarget() {
    return std::make_unique<LevelTarget>();
}

} // namespace vrombo
