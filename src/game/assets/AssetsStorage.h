#pragma once

#include "base/Callback.h"
#include "engine/display/Texture.h"
#include "game/assets/LayoutData.h"
#include "game/assets/ObjectGeometry.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vrombo {

class AssetManager;

/// The art that outlives a screen: the GUI set, and the three sets in which a race finds its pictures.
class AssetsStorage {
public:
    enum RaceSet {
        ANY = -1, ///< the theme set, then the universal set, then the bike set
        THEME,
        UN,
        BIKE,
    };

    static AssetsStorage& instance();
    ~AssetsStorage();

    /// Null until `loadGui`.
    static inline std::shared_ptr<AssetManager> guiAssets;
    static inline PivotTable guiPivots;
    static inline LayoutTable guiLayout;
    /// The background of dialog buttons.
    static inline TexturePtr DEFAULT_BTN_BG_TEXTURE;

    /// Loads the GUI set and fills the four members above. When a file of it is missing or broken, an `Error` that
    /// names it comes out of the frame in which the load ends.
    static void loadGui(const Callback<>& onComplete);

    /// Of every race set loaded so far; a later entry has replaced an earlier one.
    PivotTable pivots;
    /// Of the in-race GUI and the results screen.
    LayoutTable layout;
    ObjectGeometryTable objects;

    /// The keys that `getByKey` and `getFramesByKey` did not find. Each level build starts it afresh.
    std::set<std::string> missingKeys;

    /// The picture of that name, or null.
    TexturePtr getByKey(std::string_view key, RaceSet set = ANY);
    /// The same for a picture that a set may well lack: it is never noted as missing.
    TexturePtr findByKey(std::string_view key, RaceSet set = ANY) const;
    /// The pictures whose names begin with `key`, in name order. `ANY` means the theme set alone.
    std::vector<TexturePtr> getFramesByKey(std::string_view key, RaceSet set = ANY);

    AssetManager& getAssetsManager(RaceSet set) const { return *sets_.at(set); }

    /// Loads what is queued in the race sets, one set after the other.
    void loadQueue(const Callback<>& onComplete);

    void clearTheme();
    void clearBike();

private:
    AssetsStorage();

    void loadFrom(std::size_t index, const Callback<>& onComplete);

    std::array<std::unique_ptr<AssetManager>, 3> sets_;
    Scope loading_;
};

} // namespace vrombo
