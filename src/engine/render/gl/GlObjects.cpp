/*
 * Wraps programs, geometry, textures and multisampled targets of OpenGL, which are created in
 * constructors and deleted in destructors, so the context must be current for both. Colour
 * textures hold their pixels multiplied by alpha from the upload on, and GlTexture::Read divides
 * it out again. To draw with samples, bind a GlSampledTarget, draw, and call ResolveInto. Binding
 * changes the state of the whole context and lasts until something else is bound.
 */
#include "engine/render/gl/GlObjects.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace dralm {
namespace {

constexpr int Samples = 4;

void AttachShader(GLuint program, GLenum kind, const std::string& prelude, const char* body) {
    // GLSL wants the version directive first, so the prelude has to follow it.
    const std::array sources{"#version 300 es\nprecision highp float;\n", prelude.c_str(), body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 400> log{};
    // A longer log is cut to fit. The array starts out zeroed, so an empty log reads as an empty
    // string.
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // This merely marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) {
        throw std::runtime_error(std::string("the graphics driver refuses a shader: ") +
                                 log.data());
    }
}

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> rgba) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // The fourth byte, the alpha itself, stays as it is.
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            rgba[channel] = Premultiply(rgba[channel], rgba[i + 3]);
        }
    }
    return rgba;
}

}  // namespace

GlProgram::GlProgram(const std::string& prelude, const char* vertexSource,
                     const char* fragmentSource)
    : m_program(glCreateProgram()) {
    AttachShader(m_program, GL_VERTEX_SHADER, prelude, vertexSource);
    AttachShader(m_program, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(m_program);
    GLint linked = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw std::runtime_error("the graphics driver cannot link a shader");
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_program);
}

void GlProgram::Use() const {
    glUseProgram(m_program);
}

int GlProgram::Location(const char* uniform) const {
    // The result is -1 for a name that is not an active uniform, and the glUniform calls silently
    // ignore that.
    return glGetUniformLocation(m_program, uniform);
}

// The Set methods write to the program in use, so Use must come first.
void GlProgram::Set(const char* uniform, float value) const {
    glUniform1f(Location(uniform), value);
}

void GlProgram::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Vec4& value) const {
    glUniform4fv(Location(uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Color& value) const {
    // The alpha is dropped; the shader sees a vec3.
    Set(uniform, Vec3(value.r, value.g, value.b));
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    // GLM stores a matrix column by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

GlGeometry::GlGeometry(std::size_t stride, const std::vector<Attribute>& attributes) {
    glGenVertexArrays(1, &m_array);
    glGenBuffers(2, m_buffers);
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    // The vertex array records this binding, which is why it is bound before.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    for (GLuint i = 0; i < attributes.size(); ++i) {
        const Attribute& attribute = attributes[i];
        glEnableVertexAttribArray(i);
        // Ties the attribute to the buffer now bound to GL_ARRAY_BUFFER. Its index in the list is
        // its location in the shader.
        glVertexAttribPointer(i, attribute.count, attribute.type, attribute.normalized,
                              static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

GlGeometry::~GlGeometry() {
    glDeleteVertexArrays(1, &m_array);
    glDeleteBuffers(2, m_buffers);
}

void GlGeometry::Bind() const {
    glBindVertexArray(m_array);
}

void GlGeometry::Fill(const void* vertices, std::size_t vertexBytes, const void* indices,
                      std::size_t indexBytes) const {
    // The index buffer belongs to the bound vertex array; without this the indices would land in
    // another geometry's buffer.
    Bind();
    // The vertex array does not restore this binding, so it is made by hand.
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, vertices, GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, indices, GL_STATIC_DRAW);
}

GlTexture::GlTexture(Bitmap bitmap, bool mipmaps) : m_width(bitmap.width), m_height(bitmap.height) {
    glGenTextures(1, &m_texture);
    Bind();
    // Rows are packed tightly. By default OpenGL expects them to start at multiples of 4 bytes, so
    // an alpha bitmap 5 pixels wide would be read with 8 bytes to a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (bitmap.format == PixelFormat::Alpha) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_width, m_height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     bitmap.bytes.data());
        // Green, blue and alpha all read the one stored channel, so a value c is sampled as (c, c,
        // c, c), which is white already multiplied by its alpha.
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     Premultiplied(std::move(bitmap.bytes)).data());
    }
    // One level at a time: blending two costs a software renderer twice as much.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmaps) {
        // Levels 0 to 3 are made, so a picture 64 pixels wide shrinks to 8 and no further. The
        // limit has to be set before the levels are generated.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

GlTexture::~GlTexture() {
    // For a texture that was never a target this is 0, which OpenGL ignores.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteTextures(1, &m_texture);
}

void GlTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

void GlTexture::BindAsTarget() {
    // The framebuffer is made on first use, so textures that are merely sampled go without one.
    if (m_framebuffer == 0) {
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
}

Bitmap GlTexture::Read() {
    Bitmap drawn(m_width, m_height);
    BindAsTarget();
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.bytes.data());
    Bitmap bitmap(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // OpenGL delivers the bottom row first, while a Bitmap starts at the top, so the rows
            // are turned over.
            const std::uint8_t* from = drawn.Pixel(x, m_height - 1 - y);
            std::uint8_t* to = bitmap.Pixel(x, y);
            to[3] = from[3];
            // Takes the alpha out of the colour: 64 at an alpha of 128 becomes 127. The cap holds
            // colours brighter than their alpha within a byte, and an alpha of 0 is skipped
            // because it would divide by zero.
            for (int channel = 0; channel < 3 && from[3] > 0; ++channel) {
                to[channel] =
                    static_cast<std::uint8_t>(std::min(from[channel] * 255 / from[3], 255));
            }
        }
    }
    return bitmap;
}

GlSampledTarget::GlSampledTarget(int width, int height) : m_width(width), m_height(height) {
    glGenFramebuffers(1, &m_framebuffer);
    glGenRenderbuffers(2, m_buffers);
    Bind();
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // Depth and stencil share one buffer, with as many samples as the colour, since a framebuffer
    // is incomplete when its sample counts differ.
    attach(m_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

GlSampledTarget::~GlSampledTarget() {
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(2, m_buffers);
}

void GlSampledTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_width, m_height);
}

void GlSampledTarget::ResolveInto(GlTexture& texture) const {
    texture.BindAsTarget();
    // The line before bound the texture for both reading and drawing; this turns reading alone to
    // the samples, so the blit merges them into the texture.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    // Reading still points at the samples here, so the texture is bound again for both, ready for
    // more drawing or for reading back.
    texture.BindAsTarget();
}

}  // namespace dralm
