#pragma once

namespace vrombo {

/// Starts the native services once all else is set up.
class ExtensionsManager {
public:
    static ExtensionsManager& instance();

    void init();
};

} // namespace vrombo
