/*
 * Creates, fills and deletes OpenGL objects for the owners declared in the header. An owner's id()
 * reaches detail::create on first use and its destructor reaches detail::destroy, both after
 * comparing a stored count with contextsClosed. All of it acts on the current context, and
 * bindings made here stay in force afterwards. attribute() and readPixels() in turn depend on what
 * the caller has bound.
 */
#include "engine/render/Gl.h"

#include <algorithm>
#include <array>

#include "engine/core/Error.h"

namespace vexa::gl {
namespace {

// The version line has to come first in a shader, so this goes in front of each source.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\n";

void attachShader(GLuint program, GLenum type, std::string_view source) {
    const GLuint shader = glCreateShader(type);
    const std::string whole = std::string(preamble).append(source);
    const char* const text = whole.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zero-filled, so that the message is a terminated string even if the driver writes nothing.
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // While attached, the shader is merely marked for deletion and goes when the program does.
    // Doing this before the check also covers the path that throws.
    glDeleteShader(shader);
    if (!compiled) throw FatalError(std::string("a shader does not compile: ") + message.data());
}

}  // namespace

// Objects remember the value at which they were made; a different value now means that their
// context is gone.
unsigned detail::contextsClosed = 0;

GLuint detail::create(Kind kind) {
    GLuint id = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void detail::destroy(Kind kind, GLuint id) {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) {
    // The first id() creates the program. If a step below throws, program_ is already a complete
    // member, so its destructor deletes the program.
    attachShader(id(), GL_VERTEX_SHADER, vertexSource);
    attachShader(id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id());
    GLint linked = 0;
    glGetProgramiv(id(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(id(), message.size(), nullptr, message.data());
    throw FatalError(std::string("a shader does not link: ") + message.data());
}

void RenderTarget::bind(int width, int height) {
    // Has to be worked out first: id() on the next line makes the framebuffer, and the viewport
    // call overwrites the stored size, after which the test would hold every time.
    const bool ready = framebuffer_.made() && width == width_ && height == height_;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
    glViewport(0, 0, width_ = width, height_ = height);
    if (ready) return;
    // Null pixels reserve storage without filling it. A change of size comes through here too,
    // replacing the storage of the same texture and renderbuffer.
    uploadTexture(color_, width, height, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw FatalError("cannot draw a picture of " + std::to_string(width) + "x" + std::to_string(height));
}

void attribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset, bool perInstance) {
    glEnableVertexAttribArray(index);
    // Types other than float are normalized, so an unsigned byte of 255 reaches the shader as 1.0.
    // The last argument is a byte offset into the bound buffer, which OpenGL takes in the form of
    // a pointer.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<const void*>(offset));
    // True becomes a divisor of 1, which advances the attribute once per instance; false becomes
    // 0, once per vertex.
    glVertexAttribDivisor(index, perInstance);
}

void uploadTexture(Texture& texture, int width, int height, const void* rgba) {
    glBindTexture(GL_TEXTURE_2D, texture.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Bitmap readPixels(int width, int height) {
    const std::ptrdiff_t pitch = std::ptrdiff_t(width) * 4;
    Bitmap picture{width, height, std::vector<std::uint8_t>(std::size_t(pitch * height))};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    const auto row = [&](int y) { return picture.rgba.begin() + pitch * y; };
    // OpenGL delivers the bottom row first, so rows are swapped about the middle to put the top
    // first. With a height of 5, row 0 trades with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return picture;
}

bool isSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

void closeContext() {
    // From here made() is false for all existing objects, so their destructors cannot delete equal
    // ids that belong to a later context.
    ++detail::contextsClosed;
}

}  // namespace vexa::gl
