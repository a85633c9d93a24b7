/*
 * Turns XML text into a tree of plain elements that owns its strings. parseXml lets pugixml build
 * a temporary document, then copyOf walks it recursively and copies names, attributes and child
 * elements. The accessors then search that copy linearly, the strict ones building on attribute()
 * and throwing where it finds nothing.
 */
#include "base/Xml.h"

#include "base/Error.h"
#include "base/Text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace vrombo {
namespace {

constexpr int MAX_DEPTH = 64;

XmlElement copyOf(const pugi::xml_node& node, int depth) {
    // Bounds the recursion, and with it the stack. The root has depth 0, so 65 nested levels pass
    // and the next one throws.
    if (depth > MAX_DEPTH)
        throw Error("not valid XML: nested too deeply");
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element)
            element.children.push_back(copyOf(child, depth + 1));
    return element;
}

} // namespace

const XmlElement* XmlElement::child(std::string_view childName) const {
    // The pointer leads into `children`, so changing that vector can invalidate it.
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

std::optional<std::string_view> XmlElement::attribute(std::string_view key) const {
    for (const auto& [attributeName, value] : attributes)
        if (attributeName == key)
            return value;
    return std::nullopt;
}

std::string_view XmlElement::text(std::string_view key) const {
    if (const auto value = attribute(key))
        return *value;
    throw Error("<{}> has no attribute \"{}\"", name, key);
}

double XmlElement::number(std::string_view key) const {
    if (const auto value = parseNumber(text(key)))
        return *value;
    throw Error("the attribute \"{}\" of <{}> is not a number", key, name);
}

double XmlElement::number(std::string_view key, double fallback) const {
    return attribute(key) ? number(key) : fallback;
}

XmlElement parseXml(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n');
        throw Error("not valid XML: line {}: {}", line, result.description());
    }
    return copyOf(document.document_element(), 0);
}

} // namespace vrombo
