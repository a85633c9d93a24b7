/*
 * Adds a sine that fades linearly to zero, keeping its last value between calls so that it can be
 * taken off again.
 */
#include "framework/utils/ShakeEffect.h"

#include "base/Error.h"
#include "base/Math.h"

#include <algorithm>
#include <cmath>

namespace vrombo {

ShakeEffect::ShakeEffect(Properties properties, double numShakes)
    : properties_(std::move(properties)), numShakes_(numShakes) {
    const auto isNumber = [](double value) { return std::isfinite(value); };
    if (!isNumber(numShakes_) || !std::ranges::all_of(properties_, isNumber, &Property::strength))
        throw Error("invalid arguments!");
}

void ShakeEffect::setProgress(double progress) {
    // With one shake, progress 0.25 gives amplitude 1 and swing 0.75, so strength 15 offsets by
    // 11.25.
    const double amplitude = std::sin(progress * 2 * PI * numShakes_);
    const double swing = amplitude * (1 - progress);
    for (const Property& property : properties_)
        property.value = property.value - property.strength * lastSwing_ + property.strength * swing;
    lastSwing_ = swing;
}

} // namespace vrombo
