#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vrombo {

struct Date {
    double milliseconds = 0; ///< since 1970, UTC

    bool operator==(const Date&) const = default;
};

/// What a data file holds, whether it came as AMF3 or as JSON.
class Value {
public:
    using Array = std::vector<Value>;
    using Object = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(bool value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(Date value) : data_(value) {}
    Value(Array value) : data_(std::move(value)) {}
    Value(Object value) : data_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(data_); }

    /// The content when it is exactly a `T` (bool, int, double, std::string, Date, Array or Object), else null.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&data_);
    }

    template <class T>
    T* get() {
        return std::get_if<T>(&data_);
    }

    /// A whole or a real number.
    std::optional<double> number() const;

    /// A number without its fraction, when that fits an int.
    std::optional<int> integer() const;

    /// Anything but null, false, 0, NaN and the empty text.
    bool truthy() const;

    /// The member of that name; the null value when there is none or this is no object.
    const Value& operator[](std::string_view key) const;

    /// Adds or replaces a member. Anything but an object becomes an empty object first.
    void set(std::string key, Value value);

    /// Numbers compare by value, so 2 equals 2.0.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, Date, Array, Object> data_;
};

/// Decoders refuse deeper nesting, which would exhaust the stack.
inline constexpr int MAX_VALUE_DEPTH = 64;

} // namespace vrombo
