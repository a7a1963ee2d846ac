// Owners of OpenGL objects. They need the window's context for as long as they live.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace dralm {

class NoCopy {
public:
    NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};

class GlProgram : NoCopy {
public:
    /// The prelude goes before both sources. Throws when the driver refuses them.
    GlProgram(const std::string& prelude, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();

    void Use() const;
    int Location(const char* uniform) const;

    // These set a uniform of the program in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Color& value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    unsigned m_program = 0;
};

/// Vertices and indices on the graphics card.
class GlGeometry : NoCopy {
public:
    struct Attribute {
        int count = 0;
        unsigned type = 0;
        bool normalized = false;
        std::size_t offset = 0;
    };

    GlGeometry(std::size_t stride, const std::vector<Attribute>& attributes);
    ~GlGeometry();

    void Bind() const;
    /// Leaves the geometry bound.
    template <class Vertex, class Index>
    void Fill(const std::vector<Vertex>& vertices, const std::vector<Index>& indices) const {
        Fill(vertices.data(), vertices.size() * sizeof(Vertex), indices.data(),
             indices.size() * sizeof(Index));
    }

private:
    void Fill(const void* vertices, std::size_t vertexBytes, const void* indices,
              std::size_t indexBytes) const;

    unsigned m_array = 0;
    unsigned m_buffers[2] = {};
};

/// A texture with premultiplied alpha, which can also be drawn into.
class GlTexture : NoCopy {
public:
    GlTexture(Bitmap bitmap, bool mipmaps);
    ~GlTexture();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void Bind() const;
    /// Makes it the framebuffer that is drawn into and read from.
    void BindAsTarget();
    /// What was drawn into it, with straight alpha.
    Bitmap Read();

private:
    int m_width = 0;
    int m_height = 0;
    unsigned m_texture = 0;
    unsigned m_framebuffer = 0;
};

/// Where cameras draw: several samples a pixel for smooth edges, with depth and stencil.
class GlSampledTarget : NoCopy {
public:
    GlSampledTarget(int width, int height);
    ~GlSampledTarget();

    void Bind() const;
    /// Averages the samples into a texture of the same size, which becomes the target.
    void ResolveInto(GlTexture& texture) const;

private:
    int m_width = 0;
    int m_height = 0;
    unsigned m_framebuffer = 0;
    unsigned m_buffers[2] = {};
};

}  // namespace dralm
