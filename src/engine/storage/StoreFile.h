#pragma once

#include "base/Value.h"

#include <filesystem>

namespace vrombo {

/// A store on disk: a mark, a checksum and one AMF3 object. Beside it lies the copy before it, as ".bak".
/// Whenever the program or the power stops, one of the two is whole.
class StoreFile {
public:
    explicit StoreFile(std::filesystem::path path) : path_(std::move(path)) {}

    /// The newest good copy, or an empty object. A damaged copy is logged and set aside as ".damaged-N".
    Value read() const;

    /// Returns once the record is on the disk. Throws an Error that names the file.
    void write(const Value& record) const;

private:
    std::filesystem::path path_;
};

} // namespace vrombo
