/*
 * Turns the bytes of a ".data" file into tables of pivots and screen elements. A loaded set's
 * array goes from take through decode to readTable, which fills one table for each of the two
 * sections. Lookups differ on a missing name: a pivot falls back to (0, 0), an element throws.
 */
#include "game/assets/LayoutData.h"

#include "base/Amf3.h"
#include "engine/assets/AssetManager.h"
#include "game/data/ErrorContext.h"
#include "game/data/Params.h"

namespace vrombo {

namespace {

/// Fills `table` from the members of `object`, if it is one.
template <class Table, class Read>
void readTable(const Value& object, Table& table, Read read) {
    // A value of another kind leaves the table as it is, without an error. If `read` throws, no
    // entry is made for that member.
    if (const auto* members = object.get<Value::Object>())
        for (const auto& member : *members)
            table[member.first] = within(member.first, [&] { return read(Params(member.second)); });
}

LayoutEntry readEntry(const Params& entry) {
    // The order has to match the fields of LayoutEntry. A missing w becomes 0, which hasSize takes
    // as no size.
    return {entry.number("x"), entry.number("y"), entry.number("r", 0), entry.number("w", 0), entry.number("h", 0)};
}

} // namespace

Vec2 PivotTable::operator[](std::string_view texture) const {
    const auto entry = entries.find(texture);
    return entry == entries.end() ? Vec2{} : entry->second;
}

void PivotTable::merge(const PivotTable& other) {
    for (const auto& [texture, pivot] : other.entries)
        entries[texture] = pivot;
}

const LayoutEntry& LayoutTable::operator[](std::string_view element) const {
    const auto entry = entries.find(element);
    if (entry == entries.end())
        throw Error("the layout has no element \"{}\"", element);
    // The reference points into the map, so it holds only until the entry is removed or the table
    // is replaced.
    return entry->second;
}

LayoutData LayoutData::decode(ByteView bytes, std::string_view fileName) {
    return within(fileName, [&] {
        const Value content = decodeAmf3(bytes);
        if (!content.get<Value::Object>())
            throw Error("it holds no object");
        LayoutData data;
        readTable(content["pivots"], data.pivots.entries, [](const Params& pivot) { return pivot.position(); });
        readTable(content["layout"], data.layout.entries, readEntry);
        return data;
    });
}

LayoutData LayoutData::take(AssetManager& assets, const std::string& name) {
    const Bytes* bytes = assets.getByteArray(name);
    if (!bytes)
        throw Error("{}.data is missing", name);
    // `bytes` points into the set, so decoding has to come before the removal. If it throws, the
    // array stays in the set.
    LayoutData data = decode(*bytes, name + ".data");
    assets.removeByteArray(name);
    return data;
}

} // namespace vrombo
