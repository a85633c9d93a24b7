#pragma once

#include "engine/audio/Audio.h"
#include "engine/bridges/Bridges.h"
#include "engine/net/Http.h"
#include "engine/storage/LocalStores.h"
#include "engine/tween/Tweener.h"

namespace vrombo {

struct DeviceOptions;

/// What a device has besides its display and its input.
struct Services {
    /// Throws an Error when the save directory cannot be used.
    explicit Services(const DeviceOptions& options);

    /// Delivers what has happened since the last frame: ended sounds, finished downloads.
    void poll(double seconds);

    LocalStores stores;
    Tweener tweens;
    Audio audio;
    Http http;
    Bridges bridges;
};

} // namespace vrombo
