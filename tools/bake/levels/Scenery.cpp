/*
 * Sets pictures along the ground, bed by bed. plant and keepClear just note down beds and
 * clearings; addRecords then walks each bed from left to right, draws a picture, looks for a level
 * and free place for its foot, and adds a record there. It therefore has to run once the ground
 * and the clearings are complete.
 */
#include "bake/levels/Scenery.h"

#include "base/Error.h"
#include "base/Random.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

constexpr double SEARCH_STEP = 25; // px
constexpr double MAX_SLOPE = 0.2;

/// Deals the pictures like cards, so that all come up before any comes twice.
class Dealer {
public:
    // Both arguments are held by reference and must outlive the dealer.
    Dealer(const std::vector<std::string>& pictures, Random& random) : pictures_(pictures), random_(random) {}

    std::string next() {
        if (left_.empty())
            left_ = pictures_;
        // Moves a random card to the end, where it can be taken off without shifting the others.
        std::swap(left_[random_.below(static_cast<int>(left_.size()))], left_.back());
        std::string picture = std::move(left_.back());
        left_.pop_back();
        return picture;
    }

private:
    const std::vector<std::string>& pictures_;
    Random& random_;
    std::vector<std::string> left_;
};

} // namespace

double footOf(std::string_view picture) {
    // The comparison is alphabetical, so the length check is needed to keep out longer names such
    // as Dec130.
    const bool big = picture == "Dec2_1" || (picture.size() == 5 && picture >= "Dec13" && picture <= "Dec16");
    return big ? 130 : 45;
}

void Scenery::plant(double x, std::vector<std::string> pictures, double spacing) {
    // The shortest stride is half the spacing, so this limit keeps it at one search step or more
    // and the walk in addRecords moving forward.
    if (spacing < 2 * SEARCH_STEP)
        throw Error("scenery needs a spacing of {} or more", 2 * SEARCH_STEP);
    beds_.push_back({x, std::move(pictures), spacing});
}

void Scenery::keepClear(double from, double to) {
    clearings_.emplace_back(from, to);
}

bool Scenery::fits(const Ground& ground, double x, double foot) const {
    const auto inTheWay = [&](const auto& clearing) { return x + foot > clearing.first && x - foot < clearing.second; };
    // The height difference allowed grows with the foot: 18 px for a foot of 45, and 52 px for one
    // of 130.
    return ground.highest(x - foot, x + foot) - ground.lowest(x - foot, x + foot) <= 2 * foot * MAX_SLOPE &&
           std::ranges::none_of(clearings_, inTheWay);
}

void Scenery::addRecords(const Ground& ground, Records& records) const {
    // Seeded from the ground's point count rather than a clock, so baking the same level again
    // scatters the same way.
    Random random(ground.points().size());
    for (std::size_t i = 0; i < beds_.size(); ++i) {
        const Bed& bed = beds_[i];
        // A bed ends where the next one starts, so beds have to be planted from left to right; one
        // whose successor starts further left stays empty.
        const double end = i + 1 < beds_.size() ? beds_[i + 1].from : ground.right();
        Dealer dealer(bed.pictures, random);
        // A bed without pictures is skipped, which leaves a bare stretch and keeps the dealer from
        // drawing from an empty hand.
        for (double x = bed.from; x < end && !bed.pictures.empty(); x += bed.spacing * random.uniform(0.5, 1.3)) {
            const std::string picture = dealer.next();
            const double foot = footOf(picture);
            // The search covers at most one spacing and does not run into the next bed.
            const double giveUp = std::min(end, x + bed.spacing);
            while (x < giveUp && !fits(ground, x, foot))
                x += SEARCH_STEP;
            if (x >= giveUp) {
                x -= bed.spacing / 2; // a smaller picture may still fit
                continue;
            }
            const Value scale = levelNumber(random.uniform(0.88, 1.08));
            // Stands on the lowest ground under its foot, so that no side hangs in the air on a
            // slope.
            records.add(Tier::Scenery, picture, {x, ground.lowest(x - foot, x + foot)},
                        {{"scaleX", scale}, {"scaleY", scale}});
        }
    }
}

} // namespace vrombo::bake
