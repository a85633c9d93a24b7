#pragma once

namespace vrombo {

class IDisposed {
public:
    virtual ~IDisposed() = default;

    /// Frees what the object holds. May be called twice.
    virtual void dispose() = 0;
};

} // namespace vrombo
