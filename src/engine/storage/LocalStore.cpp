/*
 * Holds a record beside a copy of its last written state, and compares the two to see whether a
 * write is due.
 */
#include "engine/storage/LocalStore.h"

#include "base/Error.h"
#include "base/Log.h"

namespace vrombo {

// Relies on the members' order: file_, then data_, then written_.
LocalStore::LocalStore(std::optional<StoreFile> file)
    : file_(std::move(file)), data_(file_ ? file_->read() : Value::Object{}), written_(data_) {}

bool LocalStore::flush() {
    if (!hasPendingChanges())
        return true;
    try {
        if (file_)
            file_->write(data_);
    } catch (const Error& error) {
        logError("progress not saved: {}", error.what());
        return false;
    }
    written_ = data_;
    return true;
}

} // namespace vrombo
