#pragma once

#include "engine/assets/AssetManager.h"
#include "game/services/AdOverlay.h"

#include <string>

namespace vrombo {

/// A promotion of something inside the game.
struct IngameAdVO {
    /// The picture's path in the application directory.
    std::string url;
    /// The screen state that the promotion leads to.
    std::string state;
    /// When null, it is loaded from `url`.
    TexturePtr texture;
};

/// A promotion on the screen. It closes by itself when its picture cannot be loaded.
class IngameBannerInterstitial final : public AdOverlay {
public:
    /// The stage owns the overlay: subscribe to it, but do not keep the reference.
    static IngameBannerInterstitial& open(IngameAdVO vo);

    explicit IngameBannerInterstitial(IngameAdVO vo) : vo_(std::move(vo)) {}

    /// The picture was tapped.
    Signal<const IngameAdVO&> select;

private:
    void loadPicture();
    void onPictureTapped() override { select.dispatch(vo_); }
    void onDispose() override;

    IngameAdVO vo_;
    AssetManager assets_;
};

} // namespace vrombo
