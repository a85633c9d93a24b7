#pragma once

namespace vrombo {

/// One thing that a tween drives. The built-in properties are plug-ins as well; `Tween::with` adds any other.
class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;

    /// The tween starts, its delay over: the moment to read start values.
    virtual void start() {}

    /// Called on every step with the eased progress: 0 at the start, 1 at the end, maybe beyond in between.
    virtual void setProgress(double progress) = 0;

    /// What the plug-in writes outright. A tween that starts later on the same property takes it over, and this
    /// plug-in is killed. One that only adds to a property names none.
    virtual const double* overwrittenProperty() const { return nullptr; }
};

} // namespace vrombo
