/*
 * Hands out one store per name, each backed by a file in a directory that is locked against other
 * processes. An empty path skips both the lock and the files.
 */
#include "engine/storage/LocalStores.h"

#include "base/Error.h"

namespace vrombo {

LocalStores::LocalStores(std::filesystem::path directory) : directory_(std::move(directory)) {
    if (directory_.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(directory_, error);
    if (error)
        throw Error("cannot make the save directory {}: {}", directory_.string(), error.message());
    if (!lock_.emplace(FileHandle::openFolder(directory_)).tryLock())
        throw Error("another running game is using the save directory {}", directory_.string());
}

// The lock is still held here, since members are destroyed after this body.
LocalStores::~LocalStores() {
    flushAll();
}

LocalStore& LocalStores::open(const std::string& name) {
    std::optional<StoreFile> file;
    if (!directory_.empty())
        file.emplace(directory_ / (name + ".sav"));
    // An existing store is kept, and its file is not read again.
    return stores_.try_emplace(name, std::move(file)).first->second;
}

void LocalStores::flushAll() {
    for (auto& [name, store] : stores_)
        store.flush();
}

} // namespace vrombo
