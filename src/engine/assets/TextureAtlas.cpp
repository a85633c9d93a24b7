/*
 * Cuts a sheet into named frames as the XML lists them; when a name occurs twice, the later frame
 * replaces the earlier.
 */
#include "engine/assets/TextureAtlas.h"

namespace vrombo {
namespace {

AtlasFrame readFrame(const XmlElement& xml) {
    // The XML gives the frame's corner relative to the trimmed region, hence the sign change: a
    // frameX of -4 becomes an offset of 4.
    return {
        .region = {xml.number("x"), xml.number("y"), xml.number("width"), xml.number("height")},
        .offset = {-xml.number("frameX", 0), -xml.number("frameY", 0)},
        .fullSize = {xml.number("frameWidth", 0), xml.number("frameHeight", 0)},
        .density = xml.number("density", 1),
    };
}

} // namespace

TextureAtlas::TextureAtlas(TexturePtr sheet, const XmlElement& xml) : sheet_(std::move(sheet)) {
    for (const XmlElement& child : xml.children)
        if (child.name == "SubTexture")
            frames_.insert_or_assign(std::string(child.text("name")), sheet_->frame(readFrame(child)));
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

} // namespace vrombo
