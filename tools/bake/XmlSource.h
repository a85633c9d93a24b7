#pragma once

#include "bake/Job.h"

#include <pugixml.hpp>

namespace vrombo::bake {

/// A parsed XML source that knows the line of each node.
class XmlSource {
public:
    /// Throws `SourceError` for a document that is not well formed.
    XmlSource(JobFiles& files, const Path& file);

    const Path& file() const { return file_; }
    const std::string& text() const { return text_; }
    pugi::xml_node root() const { return document_.document_element(); }
    int lineOf(pugi::xml_node node) const;

private:
    Path file_;
    std::string text_;
    pugi::xml_document document_;
};

} // namespace vrombo::bake
