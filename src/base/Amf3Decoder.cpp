/*
 * Turns AMF3 bytes into a Value in two passes. The first walks the input once and stores what it
 * reads as a flat table of nodes, where a reference is just an index and a cycle does no harm yet.
 * The second copies that graph into a tree from the root down, repeating a node wherever it is
 * referred to. Both passes draw on one memory budget and check the same depth limit. The order of
 * reading fixes the numbers that later references use.
 */
#include "base/Amf3.h"

#include "base/Error.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <utility>

namespace vrombo {
namespace {

using namespace amf3;

/// References let a few bytes stand for a huge value. This is how much memory one may take, some 20 times a level's.
constexpr std::size_t MEMORY_BUDGET = 64 << 20; // bytes
// The budget covers 67108864 / 128 = 524288 such charges, reading and unfolding taken together.
constexpr std::size_t NODE_COST = 128;          // bytes: a value as a member of an object

/// The input as it is written: a graph, in which a reference is the index of an earlier node.
struct Node {
    Value leaf; // an empty Array or Object for a node with children
    std::vector<std::pair<std::string_view, std::size_t>> members;
    std::vector<std::size_t> items;
    // A view into the input. The copy is made, and its size charged, in `unfold`.
    std::string_view text;
};

struct Traits {
    bool dynamic = false;
    std::vector<std::string_view> sealed;
};

class Decoder {
public:
    explicit Decoder(ByteView bytes) : rest_(bytes) {}

    Value decode() {
        const std::size_t root = readValue(0);
        if (!rest_.empty())
            fail("bytes follow the value");
        return unfold(root, 0);
    }

private:
    [[noreturn]] static void fail(std::string_view reason) { throw Error("not valid AMF3: {}", reason); }

    static void limitDepth(int depth) {
        // The second pass needs this as much as the first: a node that contains itself would
        // otherwise be copied without end.
        if (depth > MAX_VALUE_DEPTH)
            fail("cyclic or nested too deeply");
    }

    template <class Table>
    static const auto& lookUp(const Table& table, unsigned index) {
        if (index >= table.size())
            fail("a reference to nothing");
        return table[index];
    }

    void spend(std::size_t bytes) {
        spent_ += bytes;
        if (spent_ > MEMORY_BUDGET)
            fail("too large");
    }

    ByteView take(std::size_t count) {
        if (count > rest_.size())
            fail("truncated");
        return std::exchange(rest_, rest_.subspan(count)).first(count);
    }

    unsigned readByte() { return std::to_integer<unsigned>(take(1)[0]); }

    unsigned readU29() {
        unsigned bits = 0;
        for (int i = 0; i < 3; ++i) {
            const unsigned byte = readByte();
            // Seven bits from each byte, whose top bit says that more follow: 0x81 0x00 gives 1 <<
            // 7 | 0 = 128.
            bits = bits << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return bits;
        }
        // A fourth byte has no such flag and gives all its eight bits, so the total is 3 * 7 + 8 =
        // 29.
        return bits << 8 | readByte();
    }

    int readInteger() {
        const int bits = static_cast<int>(readU29());
        // The upper half of the 29-bit range stands for negative numbers: 0x1FFFFFFF gives
        // 536870911 - 536870912 = -1.
        return bits < INTEGER_LIMIT ? bits : bits - 2 * INTEGER_LIMIT;
    }

    double readDouble() {
        std::uint64_t bits = 0;
        for (const std::byte byte : take(8))
            bits = bits << 8 | std::to_integer<std::uint64_t>(byte);
        return std::bit_cast<double>(bits);
    }

    std::string_view readString() {
        const unsigned header = readU29();
        if (!(header & INLINE))
            return lookUp(strings_, header >> 1);
        const std::string_view text = asText(take(header >> 1));
        // Empty text gets no index. Storing it would shift the numbers of the strings after it.
        if (!text.empty())
            strings_.push_back(text);
        return text;
    }

    const Traits& readTraits(unsigned header) {
        if (!(header & INLINE_TRAITS))
            return lookUp(traits_, header >> 2);
        if (header & EXTERNALIZABLE)
            fail("an externalizable object");
        spend(NODE_COST);
        // Dropped, but it must be read: it stands before the member names and can take an index in
        // the string table.
        readString(); // the class name
        Traits& traits = traits_.emplace_back(Traits{.dynamic = (header & DYNAMIC) != 0});
        // A count beyond what the input holds ends as "truncated", because each name takes at
        // least one byte.
        for (unsigned i = 0; i < header >> 4; ++i)
            traits.sealed.push_back(readString());
        return traits;
    }

    void readNamedMembers(Node& node, int depth) {
        for (std::string_view name = readString(); !name.empty(); name = readString())
            node.members.emplace_back(name, readValue(depth + 1));
    }

    void readArray(Node& node, unsigned header, int depth) {
        // Named members come before the dense items, although the header has already given the
        // number of items: 0x07 >> 1 = 3.
        readNamedMembers(node, depth);
        for (unsigned i = 0; i < header >> 1; ++i)
            node.items.push_back(readValue(depth + 1));
        node.leaf = node.members.empty() ? Value(Value::Array{}) : Value(Value::Object{});
    }

    void readObject(Node& node, unsigned header, int depth) {
        const Traits& traits = readTraits(header);
        // The values follow in the order of the sealed names, without repeating them.
        for (const std::string_view name : traits.sealed)
            node.members.emplace_back(name, readValue(depth + 1));
        if (traits.dynamic)
            readNamedMembers(node, depth);
        node.leaf = Value::Object{};
    }

    std::size_t add(Node node) {
        nodes_.push_back(std::move(node));
        return nodes_.size() - 1;
    }

    /// Dates, arrays and objects share one table of references.
    std::size_t readReferable(Marker marker, int depth) {
        const unsigned header = readU29();
        if (!(header & INLINE))
            return lookUp(referable_, header >> 1);
        // Registered before its content is read, so that an outer value is numbered before the
        // inner ones and a value inside can refer back to it.
        const std::size_t index = referable_.emplace_back(add({}));
        Node& node = nodes_[index];
        if (marker == Marker::Date)
            node.leaf = Date{readDouble()};
        else if (marker == Marker::Array)
            readArray(node, header, depth);
        else
            readObject(node, header, depth);
        return index;
    }

    std::size_t readValue(int depth) {
        limitDepth(depth);
        spend(NODE_COST);
        // The byte may lie beyond the last marker. The enum can hold it all the same, and
        // `default` rejects it.
        switch (const auto marker = static_cast<Marker>(readByte())) {
        case Marker::Undefined:
        case Marker::Null: return add({});
        case Marker::False: return add({false});
        case Marker::True: return add({true});
        case Marker::Integer: return add({readInteger()});
        case Marker::Double: return add({readDouble()});
        case Marker::String: return add({.leaf = "", .text = readString()});
        case Marker::Date:
        case Marker::Array:
        case Marker::Object: return readReferable(marker, depth);
        default: fail("a kind of value that no file of the game holds");
        }
    }

    Value unfold(std::size_t index, int depth) {
        limitDepth(depth);
        const Node& node = nodes_[index];
        // Charged for each copy and before the text is copied, so a long text that is referred to
        // many times runs into the budget.
        spend(NODE_COST + node.text.size());
        if (!node.text.empty())
            return std::string(node.text);

        Value value = node.leaf;
        for (std::size_t i = 0; i < node.items.size(); ++i) {
            Value item = unfold(node.items[i], depth + 1);
            if (auto* array = value.get<Value::Array>())
                array->push_back(std::move(item));
            else
                value.set(std::to_string(i), std::move(item));
        }
        for (const auto& [name, member] : node.members) {
            spend(name.size());
            value.set(std::string(name), unfold(member, depth + 1));
        }
        return value;
    }

    ByteView rest_;
    std::size_t spent_ = 0;
    std::deque<Node> nodes_; // deques, because both grow while one of their elements is being filled or used
    std::deque<Traits> traits_;
    // Kept in the order of reading, as a reference holds nothing but an index.
    std::vector<std::string_view> strings_;
    std::vector<std::size_t> referable_;
};

} // namespace

Value decodeAmf3(ByteView bytes) {
    // The result owns its text, so `bytes` need to live only as long as this call.
    return Decoder(bytes).decode();
}

} // namespace vrombo
