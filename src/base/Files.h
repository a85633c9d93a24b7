#pragma once

#include "base/Bytes.h"

#include <filesystem>
#include <string>

namespace vrombo {

// Each throws an Error that names the file and the reason.

Bytes readFile(const std::filesystem::path& path);
std::string readTextFile(const std::filesystem::path& path);

/// Makes the file's folder when it is missing.
void writeFile(const std::filesystem::path& path, ByteView bytes);
void writeTextFile(const std::filesystem::path& path, std::string_view text);

} // namespace vrombo
