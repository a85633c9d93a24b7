#pragma once

#include "engine/tween/TweenPlugin.h"

#include <vector>

namespace vrombo {

/// A tween plug-in that adds a dying sine to numbers:
///
///     tween(scope, 1).with<ShakeEffect>(ShakeEffect::Properties{{shakeX, 15}, {shakeY, 15}}, 3);
///
/// Only the change of the offset is applied, so whatever else moves a number meanwhile stays in effect.
/// Killing the tween leaves the last offsets in place.
class ShakeEffect final : public TweenPlugin {
public:
    struct Property {
        double& value;
        /// The peak offset before the decay.
        double strength;
    };
    using Properties = std::vector<Property>;

    /// `numShakes` is the number of full periods. Throws an Error when it or a strength is no finite number.
    explicit ShakeEffect(Properties properties, double numShakes = 3);

    void setProgress(double progress) override;

private:
    Properties properties_;
    double numShakes_;
    double lastSwing_ = 0; ///< The offset that each property carries, per unit of its strength.
};

} // namespace vrombo
