#include "engine/render/Renderer.h"

#include "base/Error.h"
#include "base/Log.h"
#include "engine/render/Surface.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

namespace vrombo {
namespace {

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
constexpr const char* TEXTURED_SHADER = "void main() { result = texture(picture, uv) * color; }";
// The bias keeps the full-size level up to two texels a pixel, so a picture looks the same under either shader.
constexpr const char* MINIFIED_SHADER = "void main() { result = texture(picture, uv, -0.5) * color; }";

constexpr std::size_t MIN_INDEXED_QUADS = 8192;
constexpr std::array<GLuint, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

GLuint compile(GLenum kind, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    return shader;
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

} // namespace

/// A surface's copy on the GPU.
class Surface::Upload {
public:
    explicit Upload(std::weak_ptr<const bool> context) : context_(std::move(context)) { glGenTextures(1, &id_); }
    Upload(const Upload&) = delete;
    Upload& operator=(const Upload&) = delete;
    ~Upload() {
        if (!lost())
            glDeleteTextures(1, &id_);
    }

    bool lost() const { return context_.expired(); }
    void bind() const { glBindTexture(GL_TEXTURE_2D, id_); }

private:
    std::weak_ptr<const bool> context_;
    GLuint id_ = 0;
};

Renderer::Renderer() : plain_(link(PLAIN_SHADER)), textured_(link(TEXTURED_SHADER)), minified_(link(MINIFIED_SHADER)) {
    createBuffers();
    createSamplers();
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

Renderer::Program Renderer::link(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const GLuint shader : {compile(GL_VERTEX_SHADER, {VERTEX_SHADER}),
                                compile(GL_FRAGMENT_SHADER, {FRAGMENT_PRELUDE, fragmentShader})}) {
        glAttachShader(program, shader);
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
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
}

void Renderer::createSamplers() {
    for (const bool minified : {false, true}) {
        for (const Wrap wrap : {Wrap::Clamp, Wrap::RepeatAlongX, Wrap::Repeat}) {
            GLuint& sampler = samplers_[minified][static_cast<std::size_t>(wrap)];
            glGenSamplers(1, &sampler);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
}

void Renderer::upload(Surface& surface) {
    if (!surface.upload_ || surface.upload_->lost())
        store(surface, surface.load());
}

/// One half-size level is all that the camera's zoom needs, and all that the padding of an atlas allows.
void Renderer::store(Surface& surface, const Bitmap& bitmap) {
    const Bitmap half = bitmap.halved();
    const auto send = [](GLint level, const Bitmap& pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.pixels().data());
    };
    surface.upload_ = std::make_shared<Surface::Upload>(alive_);
    surface.upload_->bind();
    glTexStorage2D(GL_TEXTURE_2D, half.empty() ? 1 : 2, GL_RGBA8, bitmap.width(), bitmap.height());
    send(0, bitmap);
    if (!half.empty())
        send(1, half);
}

void Renderer::draw(const DrawList& list, PixelSize targetSize, const Rect& viewport) {
    glViewport(0, 0, targetSize.width, targetSize.height);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    if (viewport.width < targetSize.width || viewport.height < targetSize.height) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(viewport.x), targetSize.height - static_cast<GLint>(viewport.bottom()),
                  static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    }
    for (const Program& program : {plain_, textured_, minified_}) {
        glUseProgram(program.id);
        glUniform2f(program.targetSize, static_cast<float>(targetSize.width), static_cast<float>(targetSize.height));
    }

    sendQuads(list.quads);
    for (const Batch& batch : list.batches) {
        select(batch);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * QUAD_INDICES.size()), GL_UNSIGNED_INT,
                       bufferOffset(batch.firstQuad * sizeof(QUAD_INDICES)));
    }
}

void Renderer::sendQuads(const std::vector<VertexQuad>& quads) {
    glBufferData(GL_ARRAY_BUFFER, std::span(quads).size_bytes(), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= indexedQuads_)
        return;
    indexedQuads_ = std::max(MIN_INDEXED_QUADS, 2 * quads.size());
    std::vector<GLuint> indices;
    indices.reserve(indexedQuads_ * QUAD_INDICES.size());
    for (GLuint quad = 0; quad < indexedQuads_; ++quad)
        for (const GLuint corner : QUAD_INDICES)
            indices.push_back(4 * quad + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void Renderer::select(const Batch& batch) {
    const auto [surface, wrap, blended] = batch.material;
    if (blended)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    if (!surface) {
        glUseProgram(plain_.id);
        return;
    }

    try {
        upload(*surface);
    } catch (const Error& error) {
        logError("Renderer::draw>>{}", error.what());
        store(*surface, Bitmap(1, 1));
    }
    surface->upload_->bind();
    glBindSampler(0, samplers_[batch.minified][static_cast<std::size_t>(wrap)]);
    glUseProgram(batch.minified ? minified_.id : textured_.id);
}

void Renderer::finish() {
    glFinish();
}

Bitmap Renderer::readPixels(PixelSize targetSize) {
    Bitmap bitmap(targetSize.width, targetSize.height);
    glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    for (int top = 0, bottom = bitmap.height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&bitmap.at(0, top), &bitmap.at(0, top) + bitmap.width(), &bitmap.at(0, bottom));
    for (Pixel& pixel : bitmap.pixels())
        pixel.a = 255;
    return bitmap;
}

} // namespace vrombo
