#pragma once

#include "engine/storage/FileHandle.h"
#include "engine/storage/LocalStore.h"

#include <filesystem>
#include <map>

namespace vrombo {

/// The device's named stores: `device().stores().open("rate").data().set("never", true)`.
class LocalStores {
public:
    /// With no directory the stores live in memory. Throws an Error when the directory cannot be made, or when
    /// another running game uses it.
    explicit LocalStores(std::filesystem::path directory);
    /// Writes what is pending.
    ~LocalStores();

    /// The same store for the same name, for as long as the device lives.
    LocalStore& open(const std::string& name);

    void flushAll();

private:
    std::filesystem::path directory_;
    std::optional<FileHandle> lock_;
    std::map<std::string, LocalStore> stores_;
};

} // namespace vrombo
