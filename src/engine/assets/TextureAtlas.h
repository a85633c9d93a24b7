#pragma once

#include "base/Xml.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vrombo {

class Texture;

using TextureTable = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

/// Named frames on one sheet.
class TextureAtlas {
public:
    /// Throws an Error when a "SubTexture" of `xml` is incomplete or lies outside the sheet.
    TextureAtlas(std::shared_ptr<Texture> sheet, const XmlElement& xml);

    /// Null when there is no such frame.
    std::shared_ptr<Texture> getTexture(std::string_view name) const;

    const std::shared_ptr<Texture>& sheet() const { return sheet_; }
    const TextureTable& frames() const { return frames_; }

private:
    std::shared_ptr<Texture> sheet_;
    TextureTable frames_;
};

} // namespace vrombo
