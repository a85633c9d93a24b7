#pragma once

namespace vrombo {

/// One screen of the game, as the state manager sees it.
class IState {
public:
    virtual ~IState() = default;

    /// Shows the state and subscribes its handlers. May start another state.
    virtual void start() = 0;
    /// Unsubscribes and hides. The object may be started again later.
    virtual void stop() = 0;
    /// Frees what the stopped state still holds; it is never used again.
    virtual void release() = 0;
};

} // namespace vrombo
