/*
 * Draws a finished draw list with OpenGL ES. The constructor links three programs, one each for
 * plain colour, tinted and untinted pictures, and sets up buffers and samplers that stay in use
 * from then on. For each frame `draw` clears the target, sends all the quads at once and issues
 * one call per batch, with `select` setting the state its material asks for. Surfaces are uploaded
 * when a batch first needs them, or again once their texture is lost. A context must be current
 * throughout, construction included.
 */
#include "engine/render/Renderer.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/render/Upload.h"

#include <GLES3/gl3.h>
// The extensions need the types of the core.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>

namespace vrombo {
namespace {

// Positions come in pixels with y pointing down, while clip space runs from -1 to 1 with y up. On
// a target of 800 x 600, the point (400, 0) becomes (0, 1), the middle of the top edge.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 targetSize;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = vec4(position / targetSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    uv = vertexUv;
    color = vertexColor;
})";

// High precision throughout: texture coordinates run into the hundreds along a level, and a software renderer only
// loses time converting to half floats.
constexpr const char* FRAGMENT_PRELUDE = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
)";

constexpr const char* PLAIN_SHADER = "void main() { result = color; }";
// The `max` changes nothing. It keeps this shader off the fast path of Mesa 22's software renderer, which mixes up the
// two inputs and tints by the texture coordinates.
constexpr const char* TINTED_SHADER = "void main() { result = texture(picture, uv) * max(color, 0.0); }";
constexpr const char* UNTINTED_SHADER = "void main() { result = texture(picture, uv); }";

constexpr std::size_t MIN_INDEXED_QUADS = 8192;
// Two triangles that share the diagonal from corner 0 to corner 2, which works as the corners go
// round the outline.
constexpr std::array<GLuint, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

// Does not ask whether the shader compiled. If it did not, the program fails to link, and `link`
// reports that.
GLuint compile(GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    return shader;
}

/// How the vertex calls take an offset into the bound buffer.
const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// A driver that returns no text counts as not saying the word.
bool driverSays(GLenum topic, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(topic));
    return text && contains(text, word);
}

/// The fast path of a software renderer (see `Material::tinted`) takes only textures in the byte order of its target.
GLenum bestPixelFormat() {
    return driverSays(GL_EXTENSIONS, "GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
}

// Untinted and not repeated: what a software renderer can copy quickly. `draw` looks for a run of
// these at the start of the frame.
bool isPlainPicture(const Batch& batch) {
    return !batch.material.tinted && batch.material.wrap == Wrap::Clamp;
}

} // namespace

Renderer::Renderer()
    : plain_(link(PLAIN_SHADER)), tinted_(link(TINTED_SHADER)), untinted_(link(UNTINTED_SHADER)),
      pixelFormat_(bestPixelFormat()), inSoftware_(driverSays(GL_RENDERER, "llvmpipe")) {
    // Comes after all three programs are linked, for nothing is compiled later.
    glReleaseShaderCompiler(); // its tables take several megabytes
    createBuffers();
    createSamplers();
    glDisable(GL_DITHER);
    // Colours are already multiplied by their alpha, so the source counts in full: 100 at alpha
    // 128 over 200 gives 100 + 200 * 127 / 255, about 200. With alpha 0 the colour is simply
    // added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::Program Renderer::link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const GLuint shader : {compile(GL_VERTEX_SHADER, {VERTEX_SHADER}),
                                compile(GL_FRAGMENT_SHADER, {FRAGMENT_PRELUDE, fragmentShader})}) {
        glAttachShader(program, shader);
        // Only marks the shader. It lives on for as long as it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        throw Error("the graphics driver refused a shader: {}", reason.data());
    }
    return {program, glGetUniformLocation(program, "targetSize")};
}

void Renderer::createBuffers() {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    // Both buffers stay bound for good: `sendQuads` and `drawBatches` name no buffer and rely on
    // it. The binding must also come before the attribute pointers, which take the array buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, u)));
    // Normalized, so that the shader sees bytes from 0 to 255 as 0 to 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
}

void Renderer::createSamplers() {
    glGenSamplers(samplers_.size(), samplers_.data());
    for (const Wrap wrap : {Wrap::Clamp, Wrap::RepeatAlongX, Wrap::Repeat}) {
        // The value of `Wrap` is the index here and in `select`, so a new kind of wrap needs a
        // place in `samplers_` and in this list.
        const GLuint sampler = samplers_[static_cast<std::size_t>(wrap)];
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void Renderer::upload(Surface& surface) {
    if (surface.upload_ && !surface.upload_->lost())
        return;
    auto upload = std::make_shared<Surface::Upload>(alive_, surface.size(), pixelFormat_);
    surface.source_([&](Bitmap& strip, int top) { upload->write(strip, top); });
    // Stored only once every strip is written. If the source throws halfway, the surface does not
    // keep a half-filled texture.
    surface.upload_ = std::move(upload);
}

void Renderer::uploadOrLeaveBlank(Surface& surface) {
    try {
        upload(surface);
    } catch (const Error& error) {
        logError("Renderer::draw>>{}", error.what());
        // One blank pixel takes the picture's place, so the frame goes on and the failing source
        // is not tried again, and logged again, on every draw until this texture is lost too.
        Bitmap blank(1, 1);
        surface.upload_ = std::make_shared<Surface::Upload>(alive_, blank.size(), pixelFormat_);
        surface.upload_->write(blank, 0);
    }
}

void Renderer::draw(const DrawList& list, PixelSize targetSize, const Rect& viewport) {
    glViewport(0, 0, targetSize.width, targetSize.height);
    // The scissor left from the last frame would also limit the clearing, and the bars beside the
    // viewport would keep old pixels.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    if (viewport.width < targetSize.width || viewport.height < targetSize.height) {
        glEnable(GL_SCISSOR_TEST);
        // OpenGL counts rows from the bottom: with a target 600 high, a viewport that ends at 550
        // starts at 50.
        glScissor(static_cast<GLint>(viewport.x), targetSize.height - static_cast<GLint>(viewport.bottom()),
                  static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    }
    // A uniform belongs to its program, so the size has to be set in each.
    for (const Program& program : {plain_, tinted_, untinted_}) {
        glUseProgram(program.id);
        glUniform2f(program.targetSize, static_cast<float>(targetSize.width), static_cast<float>(targetSize.height));
    }

    sendQuads(list.quads);
    // The leading run of plain pictures, often empty. The two calls of `drawBatches` together
    // cover the list once, in its order.
    const auto backdropEnd = std::ranges::find_if_not(list.batches, isPlainPicture);
    drawBatches({list.batches.begin(), backdropEnd});
    // A software renderer works on tiles of the target, and takes all of a tile off its fast path for one triangle.
    if (inSoftware_ && backdropEnd != list.batches.begin())
        glFlush();
    drawBatches({backdropEnd, list.batches.end()});
}

void Renderer::drawBatches(std::span<const Batch> batches) {
    for (const Batch& batch : batches) {
        select(batch.material);
        // Six indices of four bytes make 24 bytes a quad, so a batch that starts at quad 10 starts
        // at byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QUAD_INDICES.size()), GL_UNSIGNED_INT,
                       bufferOffset(batch.firstQuad * sizeof(QUAD_INDICES)));
    }
}

void Renderer::sendQuads(const std::vector<VertexQuad>& quads) {
    glBufferData(GL_ARRAY_BUFFER, std::span(quads).size_bytes(), quads.data(), GL_STREAM_DRAW);
    // The indices depend only on how many quads there are, not on what they show, so they are
    // rebuilt only when a frame outgrows them. Twice the need is made, to keep that rare: 5000
    // quads in the first frame make indices for 10000.
    if (quads.size() <= indexedQuads_)
        return;
    indexedQuads_ = std::max(MIN_INDEXED_QUADS, 2 * quads.size());
    std::vector<GLuint> indices;
    indices.reserve(indexedQuads_ * QUAD_INDICES.size());
    // Quad 3 owns the vertices 12 to 15 and gets 12, 13, 14, 12, 14, 15.
    for (GLuint quad = 0; quad < indexedQuads_; ++quad)
        for (const GLuint corner : QUAD_INDICES)
            indices.push_back(4 * quad + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void Renderer::select(const Material& material) {
    bool blended = material.blended;
    if (Surface* surface = material.surface) {
        // Has to precede the lines below, which use `upload_`: afterwards it is set, if only to
        // the blank.
        uploadOrLeaveBlank(*surface);
        surface->upload_->bind(material.halfSize);
        // Unit 0 is what the shaders' `picture` reads, as a sampler uniform starts at 0. The
        // sampler object overrides the texture's own filter and wrap settings.
        glBindSampler(0, samplers_[static_cast<std::size_t>(material.wrap)]);
        glUseProgram(material.tinted ? tinted_.id : untinted_.id);
        // An opaque picture hides what lies beneath, so blending would be wasted on it. With a
        // tint that does not hold, since the vertex colours may bring in alpha, as they do along a
        // fringe.
        blended = blended && (material.tinted || !surface->upload_->opaque());
    } else {
        glUseProgram(plain_.id);
    }
    if (blended)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

void Renderer::finish() {
    glFinish();
}

Bitmap Renderer::readPixels(PixelSize targetSize) {
    Bitmap bitmap(targetSize.width, targetSize.height);
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    // OpenGL delivers the bottom row first, so rows are swapped from the outside in. Of 5 rows, 0
    // and 4 then 1 and 3 change places, and row 2 stays.
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&bitmap.at(0, top), &bitmap.at(0, top) + bitmap.width(), &bitmap.at(0, bottom));
    // Whatever alpha the drawing left in the target is dropped, so that the picture comes out
    // opaque.
    for (Pixel& pixel : bitmap.pixels())
        pixel.a = 255;
    return bitmap;
}

} // namespace vrombo
