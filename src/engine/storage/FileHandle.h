#pragma once

#include "base/Bytes.h"

#include <filesystem>

namespace vrombo {

/// An open file or folder, for what the standard library cannot do: syncing and locking.
/// Every operation throws an Error that names the file and the reason.
class FileHandle {
public:
    /// Makes the file, or empties it.
    static FileHandle create(const std::filesystem::path& path);
    static FileHandle openFolder(const std::filesystem::path& path);

    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;

    void write(ByteView bytes);
    void sync();
    /// False when someone else holds the lock. It lasts until the handle is closed, also by a crash.
    bool tryLock();

private:
    FileHandle(std::filesystem::path path, int flags);
    [[noreturn]] void fail() const;

    std::filesystem::path path_;
    int descriptor_;
};

} // namespace vrombo
