#pragma once

#include "base/Scope.h"

#include <memory>

namespace vrombo {

class Image;
class Main;

/// The whole game: make one after the device and keep it while the device runs. It covers the screen with the splash
/// picture, and starts everything else behind it from the first frame on.
///
/// Content that the game cannot start without, if missing or broken, ends the device's frame with an `Error`.
class Preloader {
public:
    Preloader();
    ~Preloader();

private:
    std::shared_ptr<Image> loader_;
    std::unique_ptr<Main> main_;
    Scope scope_;
};

} // namespace vrombo
