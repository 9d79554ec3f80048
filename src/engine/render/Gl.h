// Owners of OpenGL objects, and shader programs. Only code that draws includes this, and only with a window open.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

#include "engine/platform/Bitmap.h"

namespace vexa::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

namespace detail {
GLuint create(Kind kind);
void destroy(Kind kind, GLuint id);
extern unsigned contextsClosed;
}  // namespace detail

/// Made on first use. It may outlive the window: it then reads as not made, and is made again under the next.
template <Kind kind>
class Object {
public:
    Object() = default;
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)), context_(other.context_) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        std::swap(context_, other.context_);
        return *this;
    }
    ~Object() {
        if (made()) detail::destroy(kind, id_);
    }

    bool made() const { return id_ != 0 && context_ == detail::contextsClosed; }
    GLuint id() {
        if (!made()) {
            id_ = detail::create(kind);
            context_ = detail::contextsClosed;
        }
        return id_;
    }

private:
    GLuint id_ = 0;
    unsigned context_ = 0;
};

using Buffer = Object<Kind::Buffer>;
using VertexArray = Object<Kind::VertexArray>;
using Texture = Object<Kind::Texture>;

class Program {
public:
    Program() = default;
    /// The sources need no version or precision lines. Throws a FatalError with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);

    bool made() const { return program_.made(); }
    void use() { glUseProgram(program_.id()); }
    GLuint id() { return program_.id(); }
    GLint uniform(const char* name) { return glGetUniformLocation(program_.id(), name); }

private:
    Object<Kind::Program> program_;
};

/// A colour texture with a depth and stencil buffer.
class RenderTarget {
public:
    /// Makes it the target and the viewport, at this size.
    void bind(int width, int height);
    GLuint texture() { return color_.made() ? color_.id() : 0; }

private:
    Object<Kind::Framebuffer> framebuffer_;
    Object<Kind::Renderbuffer> depth_;
    Texture color_;
    int width_ = 0, height_ = 0;
};

/// Binds the buffer and fills it.
template <class T>
void upload(GLenum target, Buffer& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer.id());
    glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}
/// Points an attribute of the bound vertex array into the bound buffer. Bytes arrive as 0..1 or -1..1.
void attribute(GLuint index, int count, GLenum type, std::size_t stride, std::size_t offset, bool perInstance = false);
/// Binds the texture, with clamped edges and linear filtering, and fills it; `rgba` may be null.
void uploadTexture(Texture& texture, int width, int height, const void* rgba);
/// Of the bound target.
Bitmap readPixels(int width, int height);
/// True if the processor does the drawing, so that every triangle and pixel counts.
bool isSoftware();
/// The window calls this as its context goes.
void closeContext();

}  // namespace vexa::gl
