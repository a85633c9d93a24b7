#include "engine/render/Painter.h"

#include "engine/display/Texture.h"
#include "engine/render/Surface.h"

namespace vrombo {
namespace {

/// More than the busiest screen needs, so that the list never grows in play.
constexpr std::size_t RESERVED_QUADS = 8192;
constexpr std::size_t RESERVED_BATCHES = 512;
/// Linear filtering alone starts to skip texels beyond this many to a pixel.
constexpr double MAX_TEXELS_PER_PIXEL = 2;
/// See `Material::tinted`.
constexpr double MIN_UNTINTED_AREA = 128 * 128; // px^2
/// Fringes reach this far beyond the bounds that are tested.
constexpr double VIEW_MARGIN = 2; // px

Vertex vertexAt(Vec2 position, Vec2 uv, Pixel color) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(uv.x),
            static_cast<float>(uv.y), color};
}

Vec2 positionOf(const Vertex& vertex) {
    return {vertex.x, vertex.y};
}

bool isUpright(const Transform& transform) {
    return transform.b == 0 && transform.c == 0;
}

} // namespace

Painter::Painter() {
    list_.quads.reserve(RESERVED_QUADS);
    list_.batches.reserve(RESERVED_BATCHES);
}

void Painter::begin(const Rect& viewport) {
    list_.quads.clear();
    list_.batches.clear();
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
    const auto corner = [&](double across, double down) {
        return vertexAt(transform.apply(Vec2{rect.x + across * rect.width, rect.y + down * rect.height}),
                        {uv.x + across * uv.width, uv.y + down * uv.height}, {});
    };
    VertexQuad box{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    if (rect.empty() || !inView(box))
        return;

    const Pixel color = shade(tint);
    for (Vertex& vertex : box)
        vertex.color = color;
    use(surface, Wrap::Clamp, texelsPerUnit);
    dropTintIfWorthIt(rect, color);
    add(box);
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
        return vertexAt(transform.apply(vertex.position + vertex.feather * pixel), vertex.uv,
                        vertex.solid ? color : Pixel{});
    };

    use(texture ? &texture->surface() : nullptr, texture ? wrap : Wrap::Clamp, texture ? texture->scale() : 0);
    if (mesh.hasFringe())
        material_.blended = true;
    else
        dropTintIfWorthIt(mesh.bounds(), color);
    for (const Mesh::Chunk& chunk : mesh.chunks()) {
        if (!chunk.bounds.intersects(view))
            continue;
        for (const MeshQuad& quad : mesh.quads(chunk)) {
            const VertexQuad placed{place(quad[0]), place(quad[1]), place(quad[2]), place(quad[3])};
            if (inView(placed))
                add(placed);
        }
    }
}

void Painter::drawQuad(Surface& surface, VertexQuad quad) {
    for (Vertex& vertex : quad)
        vertex = vertexAt(state_.transform.apply(positionOf(vertex)), {vertex.u, vertex.v}, shade(vertex.color));
    use(&surface, Wrap::Clamp, 0);
    if (inView(quad))
        add(quad);
}

/// With premultiplied alpha, a colour without alpha adds its light and hides nothing, so adding needs no draw call of
/// its own.
Pixel Painter::shade(Pixel tint) const {
    const auto fade = [this](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * state_.alpha + 0.5); };
    return {fade(tint.r), fade(tint.g), fade(tint.b), fade(state_.blendMode == BlendMode::Add ? 0 : tint.a)};
}

void Painter::use(Surface* surface, Wrap wrap, double texelsPerUnit) {
    const Transform& transform = state_.transform;
    const double pixelsPerUnit = std::sqrt(
        std::min(Vec2{transform.a, transform.b}.lengthSquared(), Vec2{transform.c, transform.d}.lengthSquared()));
    material_ = {.surface = surface,
                 .wrap = wrap,
                 .blended = state_.blendMode != BlendMode::None ||
                            state_.alpha<1, .halfSize = texelsPerUnit> MAX_TEXELS_PER_PIXEL * pixelsPerUnit};
}

void Painter::dropTintIfWorthIt(const Rect& rect, Pixel color) {
    if (!material_.surface || color != WHITE || !isUpright(state_.transform))
        return;
    Material untinted = material_;
    untinted.tinted = false;
    const bool large = rect.width * rect.height * std::abs(state_.transform.determinant()) >= MIN_UNTINTED_AREA;
    if (large || (!list_.batches.empty() && list_.batches.back().material == untinted))
        material_ = untinted;
}

void Painter::add(const VertexQuad& quad) {
    if (list_.batches.empty() || list_.batches.back().material != material_)
        list_.batches.push_back({.material = material_, .firstQuad = list_.quads.size()});
    ++list_.batches.back().quadCount;
    list_.quads.push_back(quad);
}

bool Painter::inView(const VertexQuad& quad) const {
    const std::array corners{positionOf(quad[0]), positionOf(quad[1]), positionOf(quad[2]), positionOf(quad[3])};
    return Rect::around(corners).intersects(viewport_);
}

} // namespace vrombo
