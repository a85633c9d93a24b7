#pragma once

#include "base/Value.h"
#include "engine/storage/StoreFile.h"

#include <optional>

namespace vrombo {

/// One named record that outlives the run.
class LocalStore {
public:
    /// Without a file the store lives in memory only.
    explicit LocalStore(std::optional<StoreFile> file);

    /// A key-value object, to be read and changed at will. A change is pending until the next flush.
    Value& data() { return data_; }

    /// Writes the record when it has changed. A failure is logged, gives false and leaves the change pending.
    bool flush();
    bool hasPendingChanges() const { return data_ != written_; }

private:
    std::optional<StoreFile> file_;
    Value data_;
    Value written_;
};

} // namespace vrombo
