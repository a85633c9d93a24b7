#include "base/Files.h"
#include "game/assets/LayoutData.h"
#include "game/gui/map/MapsPoints.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrombo {
namespace {

constexpr double MARKER_SIZE = 60;     // px
constexpr double ROAD_HALF_WIDTH = 11; // px

LayoutTable readLayout(const std::string& file) {
    return LayoutData::decode(readFile(bakedAppDir() / "sd/map" / file), file).layout;
}

Vec2 marker(const LayoutTable& layout, int index) {
    return layout["item" + std::to_string(index)].position();
}

/// The roads are code and the markers are content, so nothing else notices when one moves without the other.
void expectMarkersAlong(std::span<const Vec2> road, const LayoutTable& layout, int count) {
    std::ptrdiff_t previous = -1;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        const Vec2 place = marker(layout, i);
        const auto nearest = std::ranges::min_element(road, {}, [&](Vec2 point) { return distance(point, place); });
        EXPECT_LT(distance(*nearest, place), ROAD_HALF_WIDTH + 2);
        EXPECT_GT(nearest - road.begin(), previous);
        previous = nearest - road.begin();
        for (int earlier = 0; earlier < i; ++earlier) {
            EXPECT_GT(distance(marker(layout, earlier), place), MARKER_SIZE);
        }
    }
}

TEST(MapLayout, MarkersFollowTheRoadInOrderWithoutTouching) {
    expectMarkersAlong(MapsPoints::POINTS, readLayout("map.data"), 75);
    expectMarkersAlong(MapsPoints::CYBER_POINTS, readLayout("cyber_map.data"), 10);
}

// The veil starts at a gate and swallows touches: it must cover the closed world and nothing of the open ones.
TEST(MapLayout, EachGateSeparatesItsWorldFromTheEarlierOnes) {
    const LayoutTable layout = readLayout("map.data");
    for (int world = 1; world <= 4; ++world) {
        const double gateX = layout["gate" + std::to_string(world)].x;
        for (int i = 0; i < 75; ++i) {
            const double beyond = marker(layout, i).x - gateX;
            EXPECT_GT(i < 15 * world ? -beyond : beyond, MARKER_SIZE / 2) << "gate " << world << ", marker " << i;
        }
    }
}

} // namespace
} // namespace vrombo
