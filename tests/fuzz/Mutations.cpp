/*
 * Makes new fuzz inputs in two ways. mutateBytes() edits raw bytes without regard to their format,
 * while mutateValue() decodes AMF3, replaces one value in the tree and encodes it again. The
 * choices come from the given Random.
 */
#include "fuzz/Mutations.h"

#include "base/Amf3.h"
#include "base/Error.h"

#include <cmath>

namespace vrombo {

namespace {

constexpr double AWKWARD_NUMBERS[] = {0,   1,   -1,   2,   0.5,    1e-4,  1e-12, 1e-300, 360,      1e4,
                                      1e5, 9e5, -9e5, 1e7, 0x1p31, -1e12, 1e38,  1e308,  INFINITY, NAN};

// The list must not be empty. Both callers with lists of varying content meet this, as collect()
// adds at least the root.
template <class List>
auto& anyOf(List& list, Random& random) {
    return list[static_cast<std::size_t>(random.below(static_cast<int>(std::size(list))))];
}

void collect(Value& value, std::vector<Value*>& found) {
    found.push_back(&value);
    if (auto* array = value.get<Value::Array>())
        for (Value& item : *array)
            collect(item, found);
    if (auto* object = value.get<Value::Object>())
        for (auto& [key, member] : *object)
            collect(member, found);
}

// Four of the eight draws fall to the default, so half of the replacements are awkward numbers.
Value replacementFor(const Value& old, const Value& other, Random& random) {
    switch (random.below(8)) {
    case 0: return {};
    case 1: return !old.truthy();
    case 2: return other;
    case 3: return old.number().value_or(1) * random.uniform(-3, 3);
    default: return anyOf(AWKWARD_NUMBERS, random);
    }
}

} // namespace

Bytes mutateBytes(ByteView input, Random& random) {
    Bytes bytes(input.begin(), input.end());
    for (int changes = 1 + random.below(3); changes > 0 && !bytes.empty(); --changes) {
        const auto at = bytes.begin() + random.below(static_cast<int>(bytes.size()));
        // The run is copied out, because inserting a vector's own range into itself is not
        // allowed. It has 1 to 16 bytes, cut short at the end of the input.
        const Bytes run(at, at + std::min<std::ptrdiff_t>(bytes.end() - at, 1 + random.below(16)));
        switch (random.below(4)) {
        case 0: bytes.erase(at, at + std::ssize(run)); break;
        case 1: bytes.insert(at, run.begin(), run.end()); break;
        case 2: *at ^= std::byte{1} << random.below(8); break;
        default: *at = static_cast<std::byte>(random.below(256));
        }
    }
    return bytes;
}

std::optional<Bytes> mutateValue(ByteView input, Random& random) {
    try {
        Value root = decodeAmf3(input);
        std::vector<Value*> values;
        collect(root, values);
        Value& victim = *anyOf(values, random);
        const Value& other = *anyOf(values, random);
        // The replacement is a finished copy before it is assigned, so `other` may be the victim
        // itself or lie inside it.
        victim = replacementFor(victim, other, random);
        return encodeAmf3(root);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace vrombo
