/*
 * Writes a Value as AMF3 by walking it depth first and appending to one buffer, each value as a
 * marker and then its content, if it has any. Repeated strings shrink to references, and objects
 * after the first refer to its traits, while dates, arrays and objects are written in full each
 * time. String numbers must grow just as they do in a reader's table, so the order of writing
 * matters.
 */
#include "base/Amf3.h"

#include "base/Error.h"

#include <bit>
#include <cstdint>

namespace vrombo {
namespace {

using namespace amf3;

class Encoder {
public:
    // Callable on a temporary only: it gives its buffer away, and the string table and traits flag
    // belong to a single output.
    Bytes encode(const Value& value) && {
        write(value);
        return std::move(bytes_);
    }

private:
    void writeByte(std::uint64_t bits) { bytes_.push_back(static_cast<std::byte>(bits & 0xFF)); }
    void writeMarker(Marker marker) { writeByte(static_cast<std::uint64_t>(marker)); }

    /// Seven bits a byte, but for a fourth byte, which holds eight.
    void writeU29(std::size_t bits) {
        // A length loses one bit to INLINE, so a text or an array may have at most 268435455
        // elements.
        if (bits >> 29)
            throw Error("too large for AMF3");
        // From 2^21 on it takes four bytes, and their leading groups are written even when zero,
        // since only a fourth byte carries eight bits. 2097152 becomes 80 C0 80 00 in hex, and 128
        // becomes 81 00.
        const int lastWidth = bits >> 21 ? 8 : 7;
        for (int shift = lastWidth + 14; shift >= lastWidth; shift -= 7)
            if (bits >> shift || lastWidth == 8)
                writeByte(bits >> shift | 0x80);
        writeByte(bits & ((1U << lastWidth) - 1));
    }

    void writeDouble(double value) {
        for (int shift = 56; shift >= 0; shift -= 8)
            writeByte(std::bit_cast<std::uint64_t>(value) >> shift);
    }

    void writeString(std::string_view text) {
        if (!text.empty()) {
            // The size before the insertion is the new string's index. A repeat leaves the table
            // as it is and yields the old index.
            const auto [entry, isNew] = strings_.emplace(text, strings_.size());
            if (!isNew)
                return writeU29(entry->second << 1);
        }
        writeU29(text.size() << 1 | INLINE);
        for (const std::byte byte : asBytes(text))
            bytes_.push_back(byte);
    }

    void writeArray(const Value::Array& items) {
        writeU29(items.size() << 1 | INLINE);
        writeString(""); // no named members
        for (const Value& item : items)
            write(item);
    }

    /// Every object is anonymous and dynamic, so all share the traits of the first.
    void writeObject(const Value::Object& members) {
        // Set before the members are written, because a nested object already refers to these
        // traits, by index 0.
        if (std::exchange(hasTraits_, true)) {
            writeU29(INLINE);
        } else {
            writeU29(INLINE | INLINE_TRAITS | DYNAMIC);
            writeString("");
        }
        for (const auto& [name, member] : members) {
            // An empty name ends the list of members, so a reader would stop here and misread what
            // follows.
            if (name.empty())
                throw Error("AMF3 cannot hold a member without a name");
            writeString(name);
            write(member);
        }
        writeString("");
    }

    void write(const Value& value) {
        if (const auto* flag = value.get<bool>()) {
            writeMarker(*flag ? Marker::True : Marker::False);
        } else if (const auto* whole = value.get<int>(); whole && *whole >= -INTEGER_LIMIT && *whole < INTEGER_LIMIT) {
            writeMarker(Marker::Integer);
            // Wraps a negative number into the upper half of the 29 bits: -1 becomes 536870911.
            writeU29(static_cast<unsigned>(*whole) % (2 * INTEGER_LIMIT));
        } else if (const std::optional<double> number = value.number()) {
            writeMarker(Marker::Double);
            writeDouble(*number);
        } else if (const auto* text = value.get<std::string>()) {
            writeMarker(Marker::String);
            writeString(*text);
        } else if (const auto* date = value.get<Date>()) {
            writeMarker(Marker::Date);
            writeU29(INLINE);
            writeDouble(date->milliseconds);
        } else if (const auto* items = value.get<Value::Array>()) {
            writeMarker(Marker::Array);
            writeArray(*items);
        } else if (const auto* members = value.get<Value::Object>()) {
            writeMarker(Marker::Object);
            writeObject(*members);
        } else {
            writeMarker(Marker::Null);
        }
    }

    Bytes bytes_;
    // The keys are views into the value being encoded, which must stay unchanged meanwhile.
    std::map<std::string_view, std::size_t> strings_;
    bool hasTraits_ = false;
};

} // namespace

Bytes encodeAmf3(const Value& value) {
    return Encoder().encode(value);
}

} // namespace vrombo
