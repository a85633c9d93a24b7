/*
 * Stretches the splash over the whole screen and creates Main on the next frame, passing it the
 * callback that disposes of the picture.
 */
#include "game/boot/Preloader.h"

#include "engine/app/Device.h"
#include "engine/display/Image.h"
#include "game/assets/Embedded.h"
#include "game/boot/Main.h"

namespace vrombo {

Preloader::Preloader() : loader_(device().overlay().add<Image>(Embedded::splash())) {
    loader_->setWidth(device().screenSize().width);
    loader_->setHeight(device().screenSize().height);
    device().enterFrame.addOnce(scope_, [this] { main_ = std::make_unique<Main>([this] { loader_->dispose(); }); });
}

// Defined here because destroying main_ needs the complete Main, which the header only declares.
Preloader::~Preloader() = default;

} // namespace vrombo
