#pragma once

#include <array>

#include "engine/render/Drawing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/GpuCache.h"

namespace dralm {

/// Draws the lit models and their shadows.
///
/// The ground is level, so a shadow is a model's coarse shape pressed flat along the sunlight. All
/// shadows together are one draw call; the stencil keeps them on the ground and darkens each sample
/// once. On a software renderer that costs a fraction of a shadow map.
class ModelPass {
public:
    explicit ModelPass(Drawing::Statistics& statistics);

    void Draw(const View& view, std::vector<const MeshRenderer*>& renderers);
    void Sweep() { m_meshes.Sweep(); }

private:
    const GlProgram& ProgramFor(const MeshRenderer& renderer, const View& view, bool wash);
    /// As lit, or as the flat wash that shows where it is hidden.
    void DrawModel(const MeshRenderer& renderer, const View& view, bool wash = false);
    void DrawSeenThrough(const View& view);
    void AddShadow(const Mesh& mesh, const Mat4& flatten);
    void DrawShadows(const View& view);

    Drawing::Statistics& m_statistics;
    // By whether a wash, whether posed and whether filling.
    std::array<std::unique_ptr<GlProgram>, 8> m_programs;
    const GlProgram* m_programInUse = nullptr;
    GpuCache<GlGeometry> m_meshes;
    std::array<Mat4, Mesh::MostBones> m_palette;     // of the model at hand
    std::vector<const MeshRenderer*> m_seenThrough;  // drawn this frame

    GlProgram m_shadowProgram;
    GlGeometry m_shadowGeometry;
    std::vector<Vec3> m_shadowVertices;
    std::vector<std::uint32_t> m_shadowIndices;
};

}  // namespace dralm
