#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrombo {

/// An XML element with its attributes and child elements. None of the game's files keeps anything in text nodes.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;

    /// The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;

    std::optional<std::string_view> attribute(std::string_view key) const;

    /// Throws an Error that names element and attribute when it is absent.
    std::string_view text(std::string_view key) const;

    /// Throws an Error that names element and attribute when it is absent or no finite number.
    double number(std::string_view key) const;

    /// `fallback` when the attribute is absent; still an Error when it is there and no number.
    double number(std::string_view key, double fallback) const;
};

/// The document's root element. Throws an Error that gives the line; the caller adds the file's name.
XmlElement parseXml(std::string_view text);

} // namespace vrombo
