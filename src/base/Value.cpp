/*
 * Loose reading of a variant: number() merges int and double, and integer(), truthy() and equality
 * build on it, so both kinds act alike.
 */
#include "base/Value.h"

#include <cmath>
#include <limits>

namespace vrombo {

std::optional<double> Value::number() const {
    if (const int* whole = get<int>())
        return *whole;
    if (const double* real = get<double>())
        return *real;
    return std::nullopt;
}

std::optional<int> Value::integer() const {
    const std::optional<double> value = number();
    // Checked before the cast, which is undefined out of range; NaN fails the comparison too. 2.9
    // gives 2 and -2.9 gives -2.
    if (value && std::abs(*value) <= std::numeric_limits<int>::max())
        return static_cast<int>(*value);
    return std::nullopt;
}

bool Value::truthy() const {
    if (const bool* flag = get<bool>())
        return *flag;
    if (const std::optional<double> value = number())
        return *value != 0 && !std::isnan(*value);
    if (const std::string* text = get<std::string>())
        return !text->empty();
    return !isNull();
}

const Value& Value::operator[](std::string_view key) const {
    // Static, so the returned reference stays valid and lookups chain: v["a"]["b"] is null when
    // "a" is absent.
    static const Value NONE;
    const Object* object = get<Object>();
    if (!object)
        return NONE;
    const auto member = object->find(key);
    return member == object->end() ? NONE : member->second;
}

void Value::set(std::string key, Value value) {
    if (!get<Object>())
        data_ = Object{};
    std::get<Object>(data_).insert_or_assign(std::move(key), std::move(value));
}

bool Value::operator==(const Value& other) const {
    // A bool is no number here, so true differs from 1.
    return number() ? number() == other.number() : data_ == other.data_;
}

} // namespace vrombo
