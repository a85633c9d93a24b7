#pragma once

#include "engine/display/Sprite.h"
#include "framework/gamecore/Contracts.h"
#include "framework/gamecore/GameObject.h"

#include <string_view>
#include <vector>

namespace vrombo {

/// The theme's backdrop, and over it two rows of scenery that scroll with the bike at different rates.
class BgObject : public GameObject, public IUpdated {
public:
    /// The share of the bike's travel by which each row moves.
    static constexpr double PART_1 = 0.2;
    static constexpr double PART_2 = 0.4;

    BgObject();

    void update(double time) override;

private:
    struct Row {
        std::shared_ptr<Sprite> tiles;
        double tileWidth; // stage px
        double part;
    };

    void addRow(Sprite& layers, std::string_view key, double part);

    std::vector<Row> rows_;
};

} // namespace vrombo
