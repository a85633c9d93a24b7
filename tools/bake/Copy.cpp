/*
 * Copies a source unchanged once it has passed the check that its extension or first character
 * selects, so that a malformed one fails before the target is written.
 */
#include "bake/Copy.h"

#include "bake/SourceError.h"
#include "bake/SourceText.h"
#include "bake/XmlSource.h"

#include <nlohmann/json.hpp>

namespace vrombo::bake {
namespace {

void checkJson(const Path& file, const std::string& text) {
    try {
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts bytes from 1, so one is taken off to get an offset into the text.
        throw SourceError(file, lineAt(text, error.byte - 1), error.what());
    }
}

} // namespace

void copyChecked(JobFiles& files, const Path& source, const Path& target) {
    const std::string text = files.read(source);
    const Path extension = source.extension();
    if (extension == ".xml" || extension == ".pex") {
        const XmlSource wellFormed(files, source);
    } else if (extension == ".json" || extension == ".geom" || text.starts_with('{')) {
        checkJson(source, text);
    }
    files.write(target, text);
}

} // namespace vrombo::bake
