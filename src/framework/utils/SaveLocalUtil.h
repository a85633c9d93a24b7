#pragma once

#include "base/Value.h"

#include <string>

namespace vrombo {

class LocalStore;

/// The form in which the game keeps data: one key-value record in the slot "data" of a named store.
/// Two of the same name share the record.
class SaveLocalUtil {
public:
    /// A store that holds no record gets an empty one, written at once.
    explicit SaveLocalUtil(const std::string& saveId);

    /// `def` when the key is absent or null; false, 0 and the empty text come back as stored.
    Value getValue(std::string_view key, const Value& def = {}) const;
    /// Without `flush` the value reaches the device with the store's next flush, or when the application ends.
    void saveValue(std::string key, Value value, bool flush = true);

    void flush();
    /// Empties the record, on the device too.
    void reset();

private:
    LocalStore* store_;
};

} // namespace vrombo
