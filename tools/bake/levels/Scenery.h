#pragma once

#include "bake/levels/Ground.h"
#include "bake/levels/Records.h"

namespace vrombo::bake {

/// Scatters decoration over the places where the ground is level and free.
class Scenery {
public:
    /// From `x` on, until the next call, a mix of `pictures` stands about `spacing` apart.
    void plant(double x, std::vector<std::string> pictures, double spacing);

    void keepClear(double from, double to);

    void addRecords(const Ground& ground, Records& records) const;

private:
    struct Bed {
        double from;
        std::vector<std::string> pictures;
        double spacing;
    };

    bool fits(const Ground& ground, double x, double foot) const;

    std::vector<Bed> beds_;
    std::vector<std::pair<double, double>> clearings_;
};

/// How far a picture's foot reaches to either side. The four that the game draws behind the terrain are the big ones.
double footOf(std::string_view picture);

} // namespace vrombo::bake
