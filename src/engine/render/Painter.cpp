#include "engine/render/Painter.h"

#include "engine/display/Texture.h"
#include "engine/render/Surface.h"

#include <cmath>

namespace vrombo {
namespace {

/// Linear filtering alone starts to skip texels beyond this many to a pixel.
constexpr double MAX_TEXELS_PER_PIXEL = 2;
/// See `Material::tinted`.
constexpr double MIN_UNTINTED_AREA = 128 * 128; // px^2
/// A fill must be larger, for it then no longer shares a draw call with its own fringe.
constexpr double MIN_UNTINTED_FILL_AREA = 320 * 320; // px^2
/// Fringes reach this far beyond the bounds that are tested.
constexpr double VIEW_MARGIN = 2; // px

Vertex vertexAt(Vec2 position, Vec2 uv, Pixel color) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
            static_cast<float>(uv.y), color};
}

Vec2 positionOf(const Vertex& vertex) {
    return {vertex.x, vertex.y};
}

Rect boundsOf(const VertexQuad& quad) {
    return Rect::around(std::array{positionOf(quad[0]), positionOf(quad[1]), positionOf(quad[2]), positionOf(quad[3])});
}

/// The part of an upright box that lies in `view`. A software renderer would cut one that reaches far beyond into
/// triangles, and lose its fast path (see `Material::tinted`).
VertexQuad cropped(VertexQuad box, const Rect& view) {
    const Vertex from = box[0];
    const Vertex to = box[2];
    for (Vertex& corner : box) {
        corner.x = static_cast<float>(std::clamp<double>(corner.x, view.x, view.right()));
        corner.y = static_cast<float>(std::clamp<double>(corner.y, view.y, view.bottom()));
        corner.u = std::lerp(from.u, to.u, (corner.x - from.x) / (to.x - from.x));
        corner.v = std::lerp(from.v, to.v, (corner.y - from.y) / (to.y - from.y));
    }
    return box;
}

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

} // namespace

void Painter::begin(const Rect& viewport) {
    batcher_.clear();
    viewport_ = viewport;
    showStage({viewport.width, viewport.height});
}

void Painter::showStage(Vec2 size) {
    pixelScale_ = viewport_.height / size.y;
    state_ = {{viewport_.width / size.x, 0, 0, pixelScale_, viewport_.x, viewport_.y}};
}

bool Painter::sees(const Rect& area) const {
    return state_.transform.apply(area).inflated(VIEW_MARGIN).intersects(viewport_);
}

Transform Painter::toPixelGrid() const {
    constexpr double TOLERANCE = 0.003; // a stage of whole logical pixels is stretched a little to fill the window
    const Transform& present = state_.transform;
    const bool unscaled =
        std::abs(present.a / pixelScale_ - 1) < TOLERANCE && std::abs(present.d / pixelScale_ - 1) < TOLERANCE;
    if (isUpright(present) && unscaled)
        return present.inverted() * Transform::translation({std::round(present.tx), std::round(present.ty)});
    return Transform::scaling({1 / pixelScale_, 1 / pixelScale_});
}

void Painter::drawRect(const Rect& rect, Color color) {
    drawBox(nullptr, {}, rect, Pixel::of(color), 0);
}

void Painter::drawTexture(const Texture& texture, Pixel tint) {
    drawBox(&texture.surface(), texture.uv(), texture.content(), tint, texture.scale());
}

void Painter::drawSurface(Surface& surface, const Rect& uv, const Rect& rect, Pixel tint) {
    drawBox(&surface, uv, rect, tint, uv.width * surface.size().width / rect.width);
}

void Painter::drawBox(Surface* surface, const Rect& uv, const Rect& rect, Pixel tint, double texelsPerUnit) {
    const Transform& transform = state_.transform;
    if (rect.empty() || !sees(rect))
        return;

    const Pixel color = shade(tint);
    const auto corner = [&](double across, double down) {
        return vertexAt(transform.apply(Vec2{rect.x + across * rect.width, rect.y + down * rect.height}),
                        {uv.x + across * uv.width, uv.y + down * uv.height}, color);
    };
    const VertexQuad box{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    use(surface, Wrap::Clamp, texelsPerUnit);
    dropTintIfWorthIt(rect, color);
    add(material_.tinted ? box : cropped(box, viewport_));
    if (!isUpright(transform) && material_.blended)
        addFringe(box);
}

/// Trimmed pictures are opaque right up to their edges, which would show steps when turned.
void Painter::addFringe(const VertexQuad& box) {
    const Vec2 across = (positionOf(box[1]) - positionOf(box[0])).normalized();
    const Vec2 down = (positionOf(box[3]) - positionOf(box[0])).normalized();
    const std::array outward{-across - down, across - down, across + down, down - across};
    const auto outer = [&](std::size_t i) {
        return vertexAt(positionOf(box[i]) + outward[i], {box[i].u, box[i].v}, {});
    };
    for (std::size_t i = 0; i < box.size(); ++i) {
        const std::size_t next = (i + 1) % box.size();
        add({box[i], box[next], outer(next), outer(i)});
    }
}

void Painter::drawMesh(const Mesh& mesh, const Texture* texture, Wrap wrap, Pixel tint) {
    const Transform& transform = state_.transform;
    const double area = std::abs(transform.determinant());
    if (!(area > 0))
        return;
    const double pixel = 1 / std::sqrt(area);
    const Rect view = transform.inverted().apply(viewport_.inflated(VIEW_MARGIN));
    const Pixel color = shade(tint);
    const auto place = [&](const MeshVertex& vertex) {
        return vertexAt(transform.apply(vertex.position.unpacked() + vertex.feather.unpacked() * pixel),
                        vertex.uv.unpacked(), vertex.solid ? color : Pixel{});
    };

    use(texture ? &texture->surface() : nullptr, texture ? wrap : Wrap::Clamp, texture ? texture->scale() : 0);
    if (mesh.hasFringe())
        material_.blended = true;
    else if (mesh.bounds().width * mesh.bounds().height * area >= MIN_UNTINTED_FILL_AREA)
        dropTintIfWorthIt(mesh.bounds(), color);
    batcher_.split(); // a shape of a level can lie far from the one before it in the same texture
    for (const Mesh::Chunk& chunk : mesh.chunks()) {
        if (!chunk.bounds.intersects(view))
            continue;
        for (const MeshQuad& quad : mesh.quads(chunk))
            add({place(quad[0]), place(quad[1]), place(quad[2]), place(quad[3])});
    }
}

void Painter::drawQuad(Surface& surface, VertexQuad quad) {
    for (Vertex& vertex : quad)
        vertex = vertexAt(state_.transform.apply(positionOf(vertex)), {vertex.u, vertex.v}, shade(vertex.color));
    use(&surface, Wrap::Clamp, 0);
    add(quad);
}

/// With premultiplied alpha, a colour without alpha adds its light and hides nothing, so adding needs no draw call of
/// its own.
Pixel Painter::shade(Pixel tint) const {
    const auto fade = [this](std::uint8_t channel) {
        return static_cast<std::uint8_t>(std::lround(channel * state_.alpha));
    };
    return {fade(tint.r), fade(tint.g), fade(tint.b), fade(state_.blendMode == BlendMode::Add ? 0 : tint.a)};
}

void Painter::use(Surface* surface, Wrap wrap, double texelsPerUnit) {
    const Transform& transform = state_.transform;
    const double pixelsPerUnit = std::sqrt(
        std::min(Vec2{transform.a, transform.b}.lengthSquared(), Vec2{transform.c, transform.d}.lengthSquared()));
    const bool blended = state_.blendMode != BlendMode::None || state_.alpha < 1;
    const bool halfSize = texelsPerUnit > MAX_TEXELS_PER_PIXEL * pixelsPerUnit;
    material_ = {.surface = surface, .wrap = wrap, .blended = blended, .halfSize = halfSize};
}

void Painter::dropTintIfWorthIt(const Rect& rect, Pixel color) {
    if (!material_.surface || color != WHITE || !isUpright(state_.transform))
        return;
    Material untinted = material_;
    untinted.tinted = false;
    const bool large = rect.width * rect.height * std::abs(state_.transform.determinant()) >= MIN_UNTINTED_AREA;
    if (large || batcher_.endsWith(untinted))
        material_ = untinted;
}

/// Leaves out what is not in view.
void Painter::add(const VertexQuad& quad) {
    if (const Rect bounds = boundsOf(quad); bounds.intersects(viewport_))
        batcher_.add(material_, quad, bounds);
}

} // namespace vrombo
