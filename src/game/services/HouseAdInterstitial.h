#pragma once

#include "game/services/AdOverlay.h"

namespace vrombo {

struct HouseAdvertVO;

/// A house ad on the screen. A tap on its picture opens the promoted game's store page.
class HouseAdInterstitial final : public AdOverlay {
public:
    /// The ad must have its picture.
    static void open(HouseAdvertVO& ad);

    explicit HouseAdInterstitial(HouseAdvertVO& ad) : ad_(ad) {}

private:
    void onPictureTapped() override;
    void onCloseTapped() override;

    HouseAdvertVO& ad_;
};

} // namespace vrombo
