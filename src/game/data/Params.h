#pragma once

#include "base/Value.h"
#include "base/Vec2.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace vrombo {

/// The keys and values of one record in a content file, read as loosely as content is written: null counts as
/// absent, and a text or a Boolean stands for the number that it spells. What cannot be read at all, a number that
/// is not finite included, throws an `Error` that names the key.
class Params {
public:
    Params() = default;
    explicit Params(const Value& object) : object_(object) {}

    const Value& operator[](std::string_view key) const { return object_[key]; }
    bool has(std::string_view key) const { return !object_[key].isNull(); }

    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    /// Required, and above 0.
    double positive(std::string_view key) const;
    /// Without its fraction.
    int integer(std::string_view key, int fallback = 0) const;
    int requiredInteger(std::string_view key) const;

    /// The value equals true: it is true or 1.
    bool isTrue(std::string_view key) const;
    /// The value is present and equals false: it is false or 0.
    bool isFalse(std::string_view key) const;
    /// Anything but absent, false, 0 and the empty text.
    bool truthy(std::string_view key) const { return object_[key].truthy(); }

    /// "x" and "y".
    Vec2 position() const { return {number("x"), number("y")}; }
    /// "width" and "height", both above 0.
    Vec2 size() const { return {positive("width"), positive("height")}; }
    /// "rotation", which files give in degrees, in radians.
    double rotation() const;

    /// An object of "x" and "y".
    Vec2 point(std::string_view key) const;
    /// A list of at least `minCount` such objects.
    std::vector<Vec2> points(std::string_view key, std::size_t minCount) const;

    bool operator==(const Params&) const = default;

private:
    Value object_;
};

} // namespace vrombo
