#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vrombo {

class Value;

/// The body of one class of level object.
struct ObjectGeometry {
    enum class Shape { Unknown, Octagon, Box, Circle };

    /// Only loose props ask for it: glass, spikes and crates are always boxes.
    Shape shape = Shape::Unknown;
    double w = 0;
    double h = 0;
};

/// The content of "objects.geom".
class ObjectGeometryTable {
public:
    /// Throws, naming the class, for an entry without a size.
    static ObjectGeometryTable read(const Value& table);

    /// Throws when the class has no entry.
    const ObjectGeometry& at(std::string_view className) const;

private:
    std::map<std::string, ObjectGeometry, std::less<>> entries_;
};

} // namespace vrombo
