/*
 * Wraps a POSIX descriptor that is opened in the constructor and closed in the destructor, so a
 * lock taken through it ends with the object. Failed calls go through fail(), which turns errno
 * into an Error with the path.
 */
#include "engine/storage/FileHandle.h"

#include "base/Error.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vrombo {

FileHandle FileHandle::create(const std::filesystem::path& path) {
    return {path, O_WRONLY | O_CREAT | O_TRUNC};
}

FileHandle FileHandle::openFolder(const std::filesystem::path& path) {
    return {path, O_RDONLY | O_DIRECTORY};
}

// Closed on exec, or a browser that the game has opened would keep the lock after the game is gone.
FileHandle::FileHandle(std::filesystem::path path, int flags)
    : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0)
        fail();
}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
FileHandle::FileHandle(FileHandle&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

FileHandle::~FileHandle() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void FileHandle::write(ByteView bytes) {
    // A write may take only part of the bytes, so the rest is offered again; a signal that
    // interrupts it just repeats the call.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            fail();
    }
}

void FileHandle::sync() {
    if (::fsync(descriptor_) != 0 && errno != EINVAL) // some file systems cannot sync a folder
        fail();
}

bool FileHandle::tryLock() {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno != EWOULDBLOCK)
        fail();
    return false;
}

void FileHandle::fail() const {
    // Taken first, before building the message can change errno.
    const char* reason = std::strerror(errno);
    throw Error("{}: {}", path_.string(), reason);
}

} // namespace vrombo
