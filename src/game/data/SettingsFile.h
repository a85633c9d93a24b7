#pragma once

#include <functional>
#include <string_view>

namespace vrombo {

struct XmlElement;

/// Hands the root of an XML file of the application directory to `setXml`. Every `Error`, whether it comes from
/// reading, from parsing or from `setXml`, names the file.
void readSettingsFile(std::string_view path, const std::function<void(const XmlElement&)>& setXml);

} // namespace vrombo
