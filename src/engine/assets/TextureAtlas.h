#pragma once

#include "base/Xml.h"
#include "engine/display/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vrombo {

using TextureTable = std::map<std::string, TexturePtr, std::less<>>;

/// Named frames on one sheet.
class TextureAtlas {
public:
    /// Throws an Error when a "SubTexture" of `xml` is incomplete or lies outside the sheet.
    TextureAtlas(TexturePtr sheet, const XmlElement& xml);

    /// Null when there is no such frame.
    TexturePtr getTexture(std::string_view name) const;

    const TexturePtr& sheet() const { return sheet_; }
    const TextureTable& frames() const { return frames_; }

private:
    TexturePtr sheet_;
    TextureTable frames_;
};

} // namespace vrombo
