#pragma once

namespace vrombo {

/// Something of the sound or graphics library that can be shut down before it is destroyed.
class IDisposable {
public:
    virtual ~IDisposable() = default;

    /// May be called twice.
    virtual void dispose() = 0;
};

} // namespace vrombo
