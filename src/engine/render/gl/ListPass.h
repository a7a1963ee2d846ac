/*
 * Declares the pass that turns draw lists into OpenGL calls and owns the programs, buffers and
 * texture copies used for them.
 */
#pragma once

#include "engine/render/Drawing.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/GpuCache.h"

namespace dralm {

/// Draws lists of blended triangles: the interface, particles, trails and sprites.
class ListPass {
public:
    explicit ListPass(Drawing::Statistics& statistics);

    // Depth is tested only when inWorld is set and the batch's style is not onTop.
    void Draw(const DrawList& list, const Mat4& toClip, bool inWorld);
    GlTexture& CopyOf(const Texture& texture);
    void Sweep() { m_textures.Sweep(); }

private:
    void Apply(const DrawStyle& style, const Mat4& toClip, bool inWorld);

    Drawing::Statistics& m_statistics;
    GlProgram m_plain;
    GlProgram m_textured;
    GlProgram m_gray;
    GlTexture m_white;
    GlGeometry m_geometry;
    GpuCache<GlTexture> m_textures;
};

}  // namespace dralm
