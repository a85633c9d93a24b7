/*
 * Reads the shape and size of each level object class from a decoded table, and stops at the first
 * bad entry instead of returning a partial table.
 */
#include "game/assets/ObjectGeometry.h"

#include "game/data/ErrorContext.h"
#include "game/data/Params.h"

namespace vrombo {

namespace {

ObjectGeometry readEntry(const Params& entry) {
    using enum ObjectGeometry::Shape;
    const Value& name = entry["shape"];
    // A missing or unfamiliar name is no error here; it becomes Unknown.
    const auto shape = name == "reg" ? Octagon : name == "rect" ? Box : name == "circ" ? Circle : Unknown;
    const double width = entry.positive("w");
    // A circle may leave out h: w 30 alone gives 30 by 30. The other shapes, Unknown included,
    // need their own h.
    return {shape, width, shape == Circle ? entry.number("h", width) : entry.positive("h")};
}

} // namespace

ObjectGeometryTable ObjectGeometryTable::read(const Value& table) {
    const auto* members = table.get<Value::Object>();
    if (!members)
        throw Error("it holds no object");
    ObjectGeometryTable result;
    for (const auto& member : *members)
        result.entries_[member.first] = within(member.first, [&] { return readEntry(Params(member.second)); });
    return result;
}

const ObjectGeometry& ObjectGeometryTable::at(std::string_view className) const {
    const auto entry = entries_.find(className);
    if (entry == entries_.end())
        throw Error("objects.geom has no entry \"{}\"", className);
    return entry->second;
}

} // namespace vrombo
