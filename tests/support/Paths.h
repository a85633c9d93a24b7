#pragma once

#include <filesystem>

namespace vrombo {

/// The baked application directory.
std::filesystem::path bakedAppDir();

/// The folder of this build's executables.
std::filesystem::path binaryDir();

/// The project's root.
std::filesystem::path sourceDir();

/// A font file for the tests that cannot reach those built into the game.
std::filesystem::path sampleFontFile();

/// A fresh, empty folder that is removed with this object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace vrombo
