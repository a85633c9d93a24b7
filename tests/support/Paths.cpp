/*
 * Hands out the directories compiled in as macros, and ties a temporary folder to an object's
 * life.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <system_error>

namespace vrombo {

std::filesystem::path bakedAppDir() {
    return VROMBO_APP_DIR;
}

std::filesystem::path binaryDir() {
    return VROMBO_BINARY_DIR;
}

std::filesystem::path sourceDir() {
    return VROMBO_SOURCE_DIR;
}

std::filesystem::path sampleFontFile() {
    return VROMBO_SAMPLE_FONT;
}

TempDir::TempDir() {
    std::string name = (std::filesystem::temp_directory_path() / "vrombo-XXXXXX").string();
    // `mkdtemp` overwrites the six X in place.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempDir::~TempDir() {
    // With an error code, a failed removal cannot throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace vrombo
