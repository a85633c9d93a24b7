#pragma once

namespace vrombo {

/// A game's loader or controller that is done with before it is destroyed.
class IDisposed {
public:
    virtual ~IDisposed() = default;

    /// Frees what the object holds. May be called twice.
    virtual void dispose() = 0;
};

} // namespace vrombo
