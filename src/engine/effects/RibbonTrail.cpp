/*
 * Draws a strip whose cuts chase a moving head. Calling follow only records the head; advanceTime
 * then puts the first cut there and pulls each later one toward the cut ahead, and draw joins
 * neighbouring cuts with textured quads. A jump of the head needs resetTo, or the strip stretches
 * across the gap.
 */
#include "engine/effects/RibbonTrail.h"

#include "base/Error.h"
#include "engine/render/Painter.h"

namespace vrombo {
namespace {

constexpr double RATIO_PERIOD = 1.0 / 60; // s

} // namespace

RibbonTrail::RibbonTrail(TexturePtr texture, int segments) : texture_(std::move(texture)) {
    if (!texture_ || segments < 2)
        throw Error("a ribbon trail needs a texture and at least two segments");
    cuts_.resize(segments);
}

void RibbonTrail::follow(const RibbonSegment& head) {
    const Vec2 reach = Vec2::polar(head.angle, head.halfThickness).perpendicular();
    head_ = {head.center - reach, head.center + reach};
}

void RibbonTrail::resetTo(const RibbonSegment& head) {
    follow(head);
    std::ranges::fill(cuts_, head_);
}

void RibbonTrail::advanceTime(double seconds) {
    // Scaled to the length of the step: a ratio of 0.5 over 1/30 s gives 1 - 0.5^2 = 0.75.
    const double share = 1 - std::pow(1 - movingRatio, seconds / RATIO_PERIOD);
    cuts_.front() = head_;
    // Front to back, so each cut chases one that has already moved. With a share of 0.5, a head
    // that leaves a collapsed trail by 8 px pulls the next cuts by 4, 2 and 1.
    for (std::size_t i = 1; i < cuts_.size(); ++i)
        cuts_[i] = {lerp(cuts_[i].left, cuts_[i - 1].left, share), lerp(cuts_[i].right, cuts_[i - 1].right, share)};
}

Vec2 RibbonTrail::segmentCenter(std::size_t index) const {
    return lerp(cuts_.at(index).left, cuts_.at(index).right, 0.5);
}

void RibbonTrail::draw(Painter& painter) {
    const Rect& uv = texture_->uv();
    const Rect& content = texture_->content();
    // At least 1 by the constructor's check; vertex divides by it.
    const std::size_t last = cuts_.size() - 1;
    // `down` is 0 at the top of the stored pixels and 1 at their bottom, which in a trimmed frame lie inside the band.
    const auto vertex = [&](std::size_t index, double down) {
        // In a frame 40 px tall with content from 10 to 30, this factor runs from 0.25 to 0.75.
        const Vec2 at =
            lerp(cuts_[index].left, cuts_[index].right, (content.y + down * content.height) / texture_->height());
        const auto along = static_cast<double>(index);
        // Opacity goes 1, 0.95, 0.9025 and so on at the default ratio, and drops to 0 at the last
        // cut.
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y),
                      static_cast<float>(uv.x + uv.width * along / static_cast<double>(last)),
                      static_cast<float>(uv.y + uv.height * down),
                      Pixel::of(0xFFFFFF, index == last ? 0 : std::pow(alphaRatio, along))};
    };
    for (std::size_t i = 0; i < last; ++i)
        painter.drawQuad(texture_->surface(), {vertex(i, 0), vertex(i + 1, 0), vertex(i + 1, 1), vertex(i, 1)});
}

} // namespace vrombo
