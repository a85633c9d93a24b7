/*
 * Gathers paths in a queue, hands the whole queue to a Load when asked, and keeps the parsed
 * assets in one table per kind. The kind follows from the ending of the path and the key from
 * assetName, so files of different kinds can share a name. makeAtlas relies on that: it joins the
 * XML and the picture stored under one name. Lookups load nothing; a texture is sought among
 * single pictures first and then in the atlases.
 */
#include "engine/assets/AssetManager.h"

#include "base/Error.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/assets/AssetLoad.h"
#include "engine/net/Url.h"

namespace vrombo {
namespace {

enum class Kind { Picture, Xml, Json, Sound, Bytes };

// The ending decides before the web address does: an address ending in ".json" is Json, and one
// with no known ending, such as a query after the name, is a Picture. Case counts, so a local
// "A.PNG" is Bytes.
Kind kindOf(std::string_view path) {
    if (path.ends_with(".png") || path.ends_with(".jpg"))
        return Kind::Picture;
    if (path.ends_with(".xml") || path.ends_with(".pex"))
        return Kind::Xml;
    if (path.ends_with(".geom") || path.ends_with(".json"))
        return Kind::Json;
    if (path.ends_with(".mp3"))
        return Kind::Sound;
    return isWebAddress(path) ? Kind::Picture : Kind::Bytes;
}

template <class Table>
const typename Table::mapped_type* find(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

template <class Table>
typename Table::mapped_type findShared(const Table& table, std::string_view name) {
    const auto* found = find(table, name);
    return found ? *found : nullptr;
}

void copyBeginning(std::string_view prefix, const TextureTable& from, TextureTable& to) {
    // Names with a common prefix stand together in a sorted map, so the walk starts at the first
    // and stops at the first mismatch. insert leaves a name that `to` already has untouched.
    for (auto entry = from.lower_bound(prefix); entry != from.end() && entry->first.starts_with(prefix); ++entry)
        to.insert(*entry);
}

} // namespace

std::string assetName(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

AssetManager::AssetManager(double scaleFactor) : scaleFactor_(scaleFactor) {}

AssetManager::~AssetManager() = default;

void AssetManager::enqueue(std::string path) {
    queue_.push_back(std::move(path));
}

void AssetManager::enqueue(std::string_view folder, std::initializer_list<std::string_view> files) {
    for (const std::string_view file : files)
        enqueue(std::string(folder).append(file));
}

void AssetManager::loadQueue(const Scope& owner, std::function<void(double)> onProgress) {
    Callback<double> callback(owner, std::move(onProgress));
    if (queue_.empty()) {
        // Cleared before the call, since the callback may destroy the manager and no member may be
        // touched after it.
        failures_.clear();
        callback(1);
    } else {
        Load::start(*this, std::exchange(queue_, {}), std::move(callback));
    }
}

void AssetManager::load(const Scope& owner, std::function<void()> onComplete) {
    loadQueue(owner, [onComplete = std::move(onComplete)](double ratio) {
        if (ratio >= 1)
            onComplete();
    });
}

void AssetManager::addFile(const std::filesystem::path& file) {
    const std::string path = file.string();
    if (kindOf(path) == Kind::Picture)
        textures_.insert_or_assign(assetName(path), Texture::fromFile(file, scaleFactor_));
    else
        add(path, readFile(file));
}

void AssetManager::add(const std::string& path, ByteView bytes) {
    const std::string name = assetName(path);
    // The content is parsed before the table is touched, so a parse that throws leaves an earlier
    // asset of that name in place; a good one replaces it.
    switch (kindOf(path)) {
    case Kind::Picture:
        textures_.insert_or_assign(name, Texture::fromEncoded({bytes.begin(), bytes.end()}, scaleFactor_, path));
        break;
    case Kind::Xml: xmls_.insert_or_assign(name, parseXml(asText(bytes))); break;
    case Kind::Json: objects_.insert_or_assign(name, parseJson(asText(bytes))); break;
    case Kind::Sound: sounds_.insert_or_assign(name, Sound::fromMp3(bytes)); break;
    case Kind::Bytes: byteArrays_.insert_or_assign(name, Bytes(bytes.begin(), bytes.end())); break;
    }
}

/// The sheet leaves the table of textures, or a frame list could pick it up by its name.
void AssetManager::makeAtlas(const std::string& name) {
    const XmlElement* xml = getXml(name);
    if (!xml || xml->name != "TextureAtlas")
        return;
    const auto sheet = textures_.extract(name);
    if (!sheet)
        throw Error("the atlas has no picture");
    atlases_.insert_or_assign(name, std::make_shared<TextureAtlas>(sheet.mapped(), *xml));
}

TexturePtr AssetManager::getTexture(std::string_view name) const {
    if (TexturePtr texture = findShared(textures_, name))
        return texture;
    // A frame wins over a whole sheet: with an atlas "ui" that has a frame "ui", the frame is
    // returned. Among atlases the first in name order wins.
    for (const auto& [atlasName, atlas] : atlases_)
        if (TexturePtr frame = atlas->getTexture(name))
            return frame;
    const auto atlas = getTextureAtlas(name);
    return atlas ? atlas->sheet() : nullptr;
}

TextureTable AssetManager::texturesBeginning(std::string_view prefix) const {
    TextureTable found;
    // Single pictures go in first and so win over frames of the same name, as in getTexture. With
    // a picture "run_2" and atlas frames "run_1" and "run_2", the result is the frame "run_1",
    // then the picture "run_2".
    copyBeginning(prefix, textures_, found);
    for (const auto& [name, atlas] : atlases_)
        copyBeginning(prefix, atlas->frames(), found);
    return found;
}

std::vector<TexturePtr> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> textures;
    for (const auto& [name, texture] : texturesBeginning(prefix))
        textures.push_back(texture);
    return textures;
}

std::vector<std::string> AssetManager::getTextureNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, texture] : texturesBeginning(prefix))
        names.push_back(name);
    return names;
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    return findShared(atlases_, name);
}

// The pointer leads into the table itself. It holds while other entries come and go, but not after
// removeXml for this name or dispose.
const XmlElement* AssetManager::getXml(std::string_view name) const {
    return find(xmls_, name);
}

const Value* AssetManager::getObject(std::string_view name) const {
    return find(objects_, name);
}

const Bytes* AssetManager::getByteArray(std::string_view name) const {
    return find(byteArrays_, name);
}

SoundPtr AssetManager::getSound(std::string_view name) const {
    return findShared(sounds_, name);
}

void AssetManager::dispose() {
    loads_.cancel();
    queue_.clear();
    textures_.clear();
    atlases_.clear();
    xmls_.clear();
    objects_.clear();
    byteArrays_.clear();
    sounds_.clear();
}

} // namespace vrombo
