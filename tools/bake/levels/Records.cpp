/*
 * Gathers object records by tier and puts them together into the three layers of a level.
 * Positions pass through gamePoint, which flips y and rounds, so callers keep to upward
 * coordinates.
 */
#include "bake/levels/Records.h"

#include "base/Error.h"

namespace vrombo::bake {
namespace {

Value::Object gamePoint(Vec2 point) {
    return {{"x", levelNumber(point.x)}, {"y", levelNumber(-point.y)}};
}

/// Decoration of layers 0 and 1 stands behind the bike, that of layer 2 in front.
std::size_t layerOf(Tier tier) {
    return tier == Tier::Scenery ? 0 : tier == Tier::Front ? 2 : 1;
}

} // namespace

Value levelNumber(double number) {
    // Written as a negated comparison so that NaN, which fails any comparison, is refused too.
    if (!(std::abs(number) < 1e9))
        throw Error("{} is no number for a level", number);
    // Two decimals are kept and whole results become integers: 12.346 gives 12.35, and 3.001 gives
    // 3. A negative zero from flipping y becomes a plain 0.
    const double rounded = std::round(number * 100) / 100;
    return rounded == std::floor(rounded) ? Value(static_cast<int>(rounded)) : Value(rounded);
}

void Records::add(Tier tier, std::string className, Vec2 at, Value::Object params, std::span<const Vec2> vertices) {
    params.merge(gamePoint(at));
    // Takes effect only if the caller gave no rotation.
    params.try_emplace("rotation", 0);
    if (!vertices.empty()) {
        Value::Array offsets;
        // Vertices are stored relative to the object: with `at` (100, 50), the vertex (110, 70)
        // becomes x 10, y -20.
        for (const Vec2 vertex : vertices)
            offsets.emplace_back(gamePoint(vertex - at));
        params.emplace("vertices", std::move(offsets));
    }
    tiers_[tier].emplace_back(Value::Object{{"className", std::move(className)}, {"params", std::move(params)}});
}

Value Records::layers() const {
    // Sized for the highest layer, so a layer without records still appears, as an empty array.
    std::vector<Value::Array> layers(layerOf(Tier::Front) + 1);
    // The map runs in the order of Tier, which puts Main before Water and Water before Ground
    // within the layer they share.
    for (const auto& [tier, records] : tiers_) {
        Value::Array& layer = layers[layerOf(tier)];
        layer.insert(layer.end(), records.begin(), records.end());
    }
    return Value::Array(layers.begin(), layers.end());
}

} // namespace vrombo::bake
