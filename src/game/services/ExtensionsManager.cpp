/*
 * Starts the analytics manager, the one service that is launched from here.
 */
#include "game/services/ExtensionsManager.h"

#include "game/services/GAManager.h"

namespace vrombo {

ExtensionsManager& ExtensionsManager::instance() {
    static ExtensionsManager manager;
    return manager;
}

void ExtensionsManager::init() {
    GAManager::instance().init();
}

} // namespace vrombo
