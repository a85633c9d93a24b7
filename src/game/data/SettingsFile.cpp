/*
 * Reads a file under the application directory, parses it as XML and runs the caller's function on
 * the root inside the file's error context.
 */
#include "game/data/SettingsFile.h"

#include "base/Files.h"
#include "base/Xml.h"
#include "engine/app/Device.h"
#include "game/data/ErrorContext.h"

namespace vrombo {

void readSettingsFile(std::string_view path, const std::function<void(const XmlElement&)>& setXml) {
    const std::filesystem::path file = device().appDir() / path;
    const std::string text = readTextFile(file);
    within(file.string(), [&] { setXml(parseXml(text)); });
}

} // namespace vrombo
