#pragma once

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Value.h"
#include "engine/assets/TextureAtlas.h"
#include "engine/audio/Sound.h"

#include <memory>
#include <string>
#include <vector>

namespace vrombo {

/// The name an asset goes by: what stands between the last "/" and the last "." of its path or address.
std::string assetName(std::string_view path);

/// A set of assets, loaded between frames and found by name, with one table for each kind:
///
///     .png .jpg     a texture, and with an ".xml" of the same name an atlas, whose frames are textures too
///     .xml .pex     an XML document
///     .geom .json   a JSON object
///     .mp3          a sound
///     any other     a byte array; from the web, a texture
///
/// A lookup that finds nothing gives null. Textures, atlases and sounds stay valid for whoever holds them.
class AssetManager {
public:
    /// `scaleFactor` is the number of texture pixels to a logical pixel.
    explicit AssetManager(double scaleFactor = 1);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    /// A path in the application directory, or an http or https address.
    void enqueue(std::string path);
    /// Each of `files` after `folder`, which ends in "/".
    void enqueue(std::string_view folder, std::initializer_list<std::string_view> files);

    /// Loads what is queued. `onProgress` gets rising ratios and at the end, once, 1; with nothing queued, at once.
    /// A missing or broken file is logged and the load goes on. It is abandoned when `owner` is gone.
    /// Several loads may be under way, and the callback may dispose or destroy the manager.
    void loadQueue(const Scope& owner, std::function<void(double ratio)> onProgress);
    /// `loadQueue` for a caller that waits only for the end.
    void load(const Scope& owner, std::function<void()> onComplete);

    /// "path: reason" for each file that failed in the load that ended last.
    const std::vector<std::string>& failures() const { return failures_; }

    TexturePtr getTexture(std::string_view name) const;
    /// The textures and atlas frames whose names begin with `prefix`, in name order.
    std::vector<TexturePtr> getTextures(std::string_view prefix = "") const;
    std::vector<std::string> getTextureNames(std::string_view prefix = "") const;
    std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    const XmlElement* getXml(std::string_view name) const;
    const Value* getObject(std::string_view name) const;
    const Bytes* getByteArray(std::string_view name) const;
    SoundPtr getSound(std::string_view name) const;

    void removeTexture(const std::string& name) { textures_.erase(name); }
    void removeTextureAtlas(const std::string& name) { atlases_.erase(name); }
    void removeXml(const std::string& name) { xmls_.erase(name); }
    void removeObject(const std::string& name) { objects_.erase(name); }
    void removeByteArray(const std::string& name) { byteArrays_.erase(name); }
    void removeSound(const std::string& name) { sounds_.erase(name); }

    /// Abandons every load and lets go of every asset. The manager can be filled again.
    void dispose();

private:
    class Load;
    template <class Asset>
    using Table = std::map<std::string, Asset, std::less<>>;

    // Each throws an Error when the content is not what the path promises.
    void addFile(const std::filesystem::path& file);
    void add(const std::string& path, ByteView bytes);
    void makeAtlas(const std::string& name);
    TextureTable texturesBeginning(std::string_view prefix) const;

    double scaleFactor_;
    std::vector<std::string> queue_;
    std::vector<std::string> failures_;
    TextureTable textures_;
    Table<std::shared_ptr<TextureAtlas>> atlases_;
    Table<XmlElement> xmls_;
    Table<Value> objects_;
    Table<Bytes> byteArrays_;
    Table<SoundPtr> sounds_;
    Scope loads_;
};

} // namespace vrombo
