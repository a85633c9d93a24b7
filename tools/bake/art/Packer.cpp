/*
 * Packs boxes by trying many sheet widths and keeping the cheapest result. For each width
 * packWithin places the boxes, longest side first, through a FreeSpace that starts as one tall
 * room and is cut up after every placement. pack then compares the sheets by the size they really
 * use, not by the width tried.
 */
#include "bake/art/Packer.h"

#include "base/Error.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace vrombo::bake {
namespace {

constexpr int PREFERRED_SIDE = 2048; // px
constexpr int LARGEST_SIDE = 4096;   // px
constexpr int WIDTH_STEP = 64;       // px, between the sheet widths that are tried

bool contains(const PixelBox& outer, const PixelBox& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Boxes that only touch do not overlap, so neighbours can be packed edge to edge.
bool overlap(const PixelBox& a, const PixelBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The room left on a sheet, as all the largest rectangles that fit in it. They overlap each other.
class FreeSpace {
public:
    explicit FreeSpace(int width) : rooms_{{0, 0, width, LARGEST_SIDE}} {}

    /// Takes the topmost, then leftmost, place that is large enough.
    std::optional<PixelBox> take(int width, int height) {
        std::optional<PixelBox> place;
        for (const PixelBox& room : rooms_) {
            const bool fits = room.width >= width && room.height >= height;
            if (fits && (!place || std::pair(room.y, room.x) < std::pair(place->y, place->x))) {
                place = {room.x, room.y, width, height};
            }
        }
        if (place) {
            cutOut(*place);
        }
        return place;
    }

private:
    // Replaces every room that the placed box overlaps by up to four parts: left, above, right and
    // below. Cutting (0, 0, 30, 20) from a room of 100 x 4096 at the origin leaves (30, 0, 70,
    // 4096) and (0, 20, 100, 4076); the other two are empty and dropped.
    void cutOut(const PixelBox& used) {
        const int right = used.x + used.width;
        const int bottom = used.y + used.height;
        std::vector<PixelBox> remains;
        std::erase_if(rooms_, [&](const PixelBox& room) {
            if (!overlap(room, used)) {
                return false;
            }
            remains.push_back({room.x, room.y, used.x - room.x, room.height});
            remains.push_back({room.x, room.y, room.width, used.y - room.y});
            remains.push_back({right, room.y, room.x + room.width - right, room.height});
            remains.push_back({room.x, bottom, room.width, room.y + room.height - bottom});
            return true;
        });
        std::erase_if(remains, [](const PixelBox& room) { return room.width <= 0 || room.height <= 0; });
        // Large ones first, so that a room is never added before one that contains it.
        std::ranges::stable_sort(remains, std::greater(),
                                 [](const PixelBox& room) { return room.width * room.height; });
        for (const PixelBox& remain : remains) {
            // A room kept from before cannot lie inside a remaining part, because the room that
            // the part was cut from would have contained it already. Testing in one direction is
            // therefore enough.
            if (std::ranges::none_of(rooms_, [&](const PixelBox& room) { return contains(room, remain); })) {
                rooms_.push_back(remain);
            }
        }
    }

    std::vector<PixelBox> rooms_;
};

std::optional<Packing> packWithin(int width, std::span<const PixelBox> sizes, std::span<const std::size_t> order) {
    FreeSpace space(width);
    Packing packing{.boxes = std::vector<PixelBox>(sizes.size())};
    for (const std::size_t i : order) {
        const std::optional<PixelBox> place = space.take(sizes[i].width, sizes[i].height);
        if (!place) {
            return std::nullopt;
        }
        // Stored under the index of the input, whatever the order of placement.
        packing.boxes[i] = *place;
        packing.width = std::max(packing.width, place->x + place->width);
        packing.height = std::max(packing.height, place->y + place->height);
    }
    return packing;
}

} // namespace

Packing pack(std::span<const PixelBox> sizes) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(),
                             [&](std::size_t i) { return std::max(sizes[i].width, sizes[i].height); });

    const auto cost = [](const Packing& packing) {
        // The flag is compared first: 2048 x 2048 beats 2112 x 1000 in spite of its greater area.
        return std::pair(std::max(packing.width, packing.height) > PREFERRED_SIDE, packing.width * packing.height);
    };
    std::optional<Packing> best;
    for (int width = WIDTH_STEP; width <= LARGEST_SIDE; width += WIDTH_STEP) {
        // On equal cost the narrower width stays, as it was tried first. Without boxes every width
        // gives a sheet of 1 x 1.
        if (auto packing = packWithin(width, sizes, order); packing && (!best || cost(*packing) < cost(*best))) {
            best = std::move(packing);
        }
    }
    if (!best) {
        throw Error("the pictures do not fit a texture of {0} x {0}", LARGEST_SIDE);
    }
    return *best;
}

} // namespace vrombo::bake
