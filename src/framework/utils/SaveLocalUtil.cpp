/*
 * Reads and writes single keys of one record inside a named store; the constructor first makes
 * sure that the record is an object.
 */
#include "framework/utils/SaveLocalUtil.h"

#include "engine/app/Device.h"
#include "engine/storage/LocalStores.h"

namespace vrombo {
namespace {

constexpr const char* SLOT = "data";

} // namespace

SaveLocalUtil::SaveLocalUtil(const std::string& saveId) : store_(&device().stores().open(saveId)) {
    if (!store_->data()[SLOT].get<Value::Object>())
        reset();
}

Value SaveLocalUtil::getValue(std::string_view key, const Value& def) const {
    const Value& stored = store_->data()[SLOT][key];
    return stored.isNull() ? def : stored;
}

void SaveLocalUtil::saveValue(std::string key, Value value, bool flush) {
    // The changed record goes back whole under SLOT, so its other keys are kept while one is
    // replaced or added.
    Value record = store_->data()[SLOT];
    record.set(std::move(key), std::move(value));
    store_->data().set(SLOT, std::move(record));
    if (flush)
        store_->flush();
}

void SaveLocalUtil::flush() {
    store_->flush();
}

void SaveLocalUtil::reset() {
    store_->data().set(SLOT, Value::Object{});
    store_->flush();
}

} // namespace vrombo
