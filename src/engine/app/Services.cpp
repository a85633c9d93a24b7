/*
 * Stores and local bridges share the save directory; any service mode but Local gets unsupported
 * bridges, and polling leaves the tweens alone.
 */
#include "engine/app/Services.h"

#include "engine/app/Device.h"

namespace vrombo {

Services::Services(const DeviceOptions& options)
    : stores(options.saveDir),
      bridges(options.services == ServiceMode::Local ? makeLocalBridges(options.saveDir) : makeUnsupportedBridges()) {}

void Services::poll(double seconds) {
    audio.update(seconds);
    http.poll();
}

} // namespace vrombo
