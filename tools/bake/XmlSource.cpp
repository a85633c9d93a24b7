/*
 * Parses an XML file and keeps its raw text beside the document, because pugixml gives places as
 * offsets, which lineAt turns into lines by counting newlines in that text.
 */
#include "bake/XmlSource.h"

#include "bake/SourceError.h"
#include "bake/SourceText.h"

namespace vrombo::bake {

XmlSource::XmlSource(JobFiles& files, const Path& file) : file_(file), text_(files.read(file)) {
    const pugi::xml_parse_result result = document_.load_buffer(text_.data(), text_.size());
    if (!result) {
        throw SourceError(file_, lineAt(text_, result.offset), result.description());
    }
}

int XmlSource::lineOf(pugi::xml_node node) const {
    return lineAt(text_, node.offset_debug());
}

} // namespace vrombo::bake
