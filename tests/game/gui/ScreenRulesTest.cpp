/*
 * Tests the rules behind some widgets as plain calculations, without a device: level markers on
 * the map, the swipe that moves the map, the bike carousel of the shop and the choice of the bike
 * to advertise. The swipe gets its time from the caller, so a glide of ten seconds runs at once.
 */
#include <cmath>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "game/gui/ingame/AdvertRotation.h"
#include "game/gui/map/MapProgress.h"
#include "game/gui/map/Swipe.h"
#include "game/gui/shop/Carousel.h"

namespace vrombo {
namespace {

constexpr double FRAME = 1.0 / 60; // s

TEST(MapProgress, TheFirstUnfinishedLevelIsNextAndLaterOnesAreLocked) {
    const struct {
        std::string stars; // '-' for no result
        std::string markers;
        int next;
    } cases[] = {{"----", "NLLL", 1}, {"30--", "FFNL", 3}, {"1-2-", "FNFL", 2}, {"0123", "FFFF", 0}};
    // Zero stars still count as finished. In "1-2-" level 2 is the first gap and so next, while
    // level 3 after it stays finished; next is 0 when nothing is left.
    for (const auto& c : cases) {
        std::vector<std::optional<int>> results;
        for (const char stars : c.stars) {
            results.push_back(stars == '-' ? std::nullopt : std::optional(stars - '0'));
        }
        const MapProgress progress = mapProgress(results);
        std::string markers;
        for (const MarkerState state : progress.markers) {
            // Relies on the order of MarkerState: locked, next, finished.
            markers += "LNF"[static_cast<int>(state)];
        }
        EXPECT_EQ(markers, c.markers);
        EXPECT_EQ(progress.next, c.next) << c.stars;
    }
}

/// How far a map glides after a finger dragged it by `dx` in one frame and stayed for frames as long as `rest`.
double glideAfter(double dx, std::initializer_list<double> rest) {
    Swipe swipe(-3000, 0);
    swipe.moveTo(-1000);
    swipe.grab();
    swipe.drag(dx);
    swipe.advance(FRAME);
    for (const double seconds : rest) {
        swipe.advance(seconds);
    }
    swipe.letGo();
    // Ten seconds, far longer than a glide from 600 px/s, which ends after 0.6 s and 600 * 600 /
    // (2 * 1000) = 180 px.
    for (int frame = 0; frame < 600; ++frame) {
        swipe.advance(FRAME);
    }
    return swipe.position() - (-1000 + dx);
}

TEST(Swipe, GlidesOnAtTheSpeedOfTheLastFrame) {
    EXPECT_NEAR(glideAfter(-10, {}), -180, 6); // 600 px/s, less 1000 px/s every second
    EXPECT_EQ(glideAfter(-10, {FRAME}), 0) << "a resting finger";
    // Let go at -900 with 6000 px/s, the map would run far beyond its bound at 0, so it covers
    // exactly 900.
    EXPECT_EQ(glideAfter(100, {}), 900) << "stopped by the end of the map";
    EXPECT_EQ(glideAfter(-10, {0}), glideAfter(-10, {})) << "a frame of no time measures nothing";
    EXPECT_EQ(glideAfter(0, {0}), 0);
}

TEST(Swipe, AnySidewaysMoveIsADragEvenAgainstABound) {
    Swipe swipe(-3000, 0);
    swipe.grab();
    swipe.drag(0);
    EXPECT_FALSE(swipe.dragged());
    // The map rests at its upper bound, 0, so this drag cannot move it and still has to count.
    swipe.drag(1);
    EXPECT_TRUE(swipe.dragged());
    EXPECT_EQ(swipe.position(), 0);
    swipe.letGo();
    EXPECT_FALSE(swipe.dragged());
}

TEST(Carousel, ShowsTheFrontBikeBetweenItsNeighbours) {
    for (int front = 1; front <= carousel::POSITIONS; ++front) {
        for (int position = 1; position <= carousel::POSITIONS; ++position) {
            EXPECT_EQ(carousel::place(position, carousel::angleOf(front)).has_value(), std::abs(position - front) <= 1);
        }
    }
    const carousel::Place left = carousel::place(3, carousel::angleOf(4)).value();
    EXPECT_NEAR(left.position.x, -192.2, 0.1);
    EXPECT_NEAR(left.position.y, -31.4, 0.1);
    EXPECT_NEAR(left.scale, 0.598, 0.001);
}

TEST(Carousel, ADragSnapsToTheNearestBikeAndStopsAtTheEnds) {
    // Bikes lie about 275 px apart, so the switch comes at half of that, between 137 and 138. They
    // do not stand in the order of their numbers: bike 1 is followed by 5 and then 2.
    const std::pair<double, int> cases[] = {{500, 1}, {-137, 1}, {-138, 5}, {-275, 5}, {-550, 2}, {-9000, 9}};
    for (const auto& [dx, bike] : cases) {
        EXPECT_EQ(carousel::bikeAt(carousel::nearestPosition(carousel::dragged(0, dx))), bike) << dx;
    }
}

// Bikes 4, 3 and 5 take turns, leaving out the owned ones; with all three owned it stays on 5.
TEST(AdvertRotation, SkipsTheBikesThatThePlayerOwns) {
    const std::pair<std::set<int>, std::vector<int>> cases[] = {
        {{}, {4, 3, 5, 4}}, {{3}, {4, 5, 4, 5}}, {{4, 5}, {3, 3, 3}}, {{3, 4, 5}, {5, 5, 5}}};
    for (const auto& [owned, expected] : cases) {
        AdvertRotation rotation;
        int shown = 0;
        for (const int bike : expected) {
            // pick tells whether the bike changed: the first call gives true, as shown starts at
            // 0, and a repeat gives false.
            EXPECT_EQ(rotation.pick([&owned](int id) { return owned.contains(id); }), bike != shown);
            shown = rotation.bike();
            EXPECT_EQ(shown, bike);
        }
    }
}

} // namespace
} // namespace vrombo
