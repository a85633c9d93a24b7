#pragma once

#include "base/Bytes.h"
#include "base/Vec2.h"

#include <map>
#include <string>
#include <string_view>

namespace vrombo {

class AssetManager;

/// Where one element of a screen goes.
struct LayoutEntry {
    double x = 0;
    double y = 0;
    double r = 0; // rad
    /// Text fields always have a size. A picture without one keeps its own.
    double w = 0;
    double h = 0;

    Vec2 position() const { return {x, y}; }
    bool hasSize() const { return w != 0; }
};

/// Pivot points by texture name, each in its picture's own pixels.
struct PivotTable {
    std::map<std::string, Vec2, std::less<>> entries;

    /// The picture's top-left corner when it has no entry.
    Vec2 operator[](std::string_view texture) const;

    /// Copies every entry of `other`, replacing those of the same name.
    void merge(const PivotTable& other);
};

/// The elements of a screen by name.
struct LayoutTable {
    std::map<std::string, LayoutEntry, std::less<>> entries;

    /// Throws an `Error` that names the element when it has no entry.
    const LayoutEntry& operator[](std::string_view element) const;

    bool contains(std::string_view element) const { return entries.contains(element); }
};

/// The content of the ".data" file beside an atlas.
struct LayoutData {
    PivotTable pivots;
    LayoutTable layout;

    /// Decodes the AMF3 object of a ".data" file. Throws an `Error` that starts with `fileName`.
    static LayoutData decode(ByteView bytes, std::string_view fileName);

    /// Decodes the byte array `name` of a loaded set and removes it from the set. Throws when it is not there.
    static LayoutData take(AssetManager& assets, const std::string& name);
};

} // namespace vrombo
