/*
 * Draws models lit at their vertices, then a wash where chosen models are hidden, then all shadows
 * in one call. Draw sorts the renderers and fills m_palette for each that may be seen or cast a
 * shadow; DrawModel and AddShadow read that palette. Models leave bits in the stencil, and the two
 * later steps use them to find where they may paint, so the order of the steps matters.
 */
#include "engine/render/gl/ModelPass.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

// All light is worked out at the vertices: a software renderer has far more pixels than those.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 extra;  // bone, glow, sway
uniform vec4 bones[BONES * 3];       // three rows each
uniform mat4 toClip;
uniform vec3 toSun, sun, sky, bounce, haze, team, tint;
uniform vec4 hazeShape;              // centre x and z, start, 1 / depth
uniform float wind;
out vec3 lit;
#ifdef FILLING
uniform float level;
out vec3 stone;
out float aboveLevel;
#endif
void main() {
    int row = BONES > 1 ? int(extra.x * 255.0 + 0.5) * 3 : 0;
    mat3x4 bone = mat3x4(bones[row], bones[row + 1], bones[row + 2]);
    vec3 world = vec4(position, 1.0) * bone;
    vec3 facing = normalize(vec4(normal.xyz, 0.0) * bone);
    float gust = wind + world.x * 0.45 + world.z * 0.6;
    world.xz += extra.z * vec2(sin(gust), 0.6 * cos(gust));
    gl_Position = toClip * vec4(world, 1.0);

    vec3 light = mix(bounce, sky, facing.y * 0.5 + 0.5) +
                 sun * clamp(dot(facing, toSun) * 0.8 + 0.16, 0.0, 1.0);
    vec3 paint = (color.rgb + team * color.a) * tint;
    float hazy = clamp((distance(world.xz, hazeShape.xy) - hazeShape.z) * hazeShape.w, 0.0, 1.0);
    lit = mix(paint * mix(light, vec3(1.0), extra.y), haze, hazy);
#ifdef FILLING
    stone = vec3(0.79, 0.77, 0.72) * (0.72 + 0.45 * dot(paint, vec3(0.33))) * light;
    aboveLevel = position.y - level;
#endif
})";

// While filling, what is above the level is stone, and a glow rises over the last 0.15 below it:
// at -0.075 smoothstep gives 0.5, which adds 0.225.
constexpr const char* FragmentShader = R"(
in vec3 lit;
#ifdef FILLING
in vec3 stone;
in float aboveLevel;
#endif
out vec4 result;
#ifdef WASH
uniform vec4 wash;  // premultiplied
#endif
void main() {
    result = vec4(lit, 1.0);
#ifdef WASH
    result = wash;
#endif
#ifdef FILLING
    result.rgb = aboveLevel > 0.0 ? stone : lit + 0.45 * smoothstep(-0.15, 0.0, aboveLevel);
#endif
})";

constexpr const char* ShadowVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
})";

constexpr const char* ShadowFragmentShader = R"(
uniform vec3 shadow;
out vec4 result;
void main() {
    result = vec4(shadow, 1.0);
})";

// What the stencil says about the nearest surface.
constexpr GLint ReceiverBit = 1;
constexpr GLint SoilBit = 2;
/// The model that shows through where it is hidden, or its wash, is nearest.
constexpr GLint SeenBit = 4;

constexpr double WindSpeed = 1.7;
/// How far limbs and weapons may reach out of a model's box at rest, as a share of its size.
constexpr float PoseMargin = 0.4f;

/// Presses the world onto the ground along the sunlight.
Mat4 Flattening(const Vec3& toSun) {
    // Only the column for height is set. With toSun (0.6, 0.8, 0) it is (-0.75, 0, 0), so a point
    // 2 high moves by -1.5 in x and lands at height 0. The lower limit of 0.2 keeps a low sun from
    // stretching shadows without end.
    Mat4 matrix;
    matrix[1] = Vec4(-toSun.x, 0, -toSun.z, 0) / std::max(toSun.y, 0.2f);
    return matrix;
}

bool IsPosed(const Mesh& mesh) {
    return mesh.bones.size() > 1;
}

// The last attribute takes four bytes starting at the bone. Normalized, bone 3 arrives as 3/255,
// and the vertex shader multiplies by 255 and rounds to get 3 back.
std::unique_ptr<GlGeometry> Upload(const Mesh& mesh) {
    auto geometry = std::make_unique<GlGeometry>(
        sizeof(MeshVertex), std::vector<GlGeometry::Attribute>{
                                {3, GL_FLOAT, false, offsetof(MeshVertex, position)},
                                {4, GL_BYTE, true, offsetof(MeshVertex, normal)},
                                {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, color)},
                                {4, GL_UNSIGNED_BYTE, true, offsetof(MeshVertex, bone)}});
    geometry->Fill(mesh.vertices, mesh.indices);
    return geometry;
}

}  // namespace

ModelPass::ModelPass(Drawing::Statistics& statistics)
    : m_statistics(statistics), m_shadowProgram("", ShadowVertexShader, ShadowFragmentShader),
      m_shadowGeometry(sizeof(Vec3), {{3, GL_FLOAT, false, 0}}) {}

void ModelPass::Draw(const View& view, std::vector<const MeshRenderer*>& renderers) {
    // Like with like, the near before the far and the ground last, so that less is shaded in vain.
    // Flat things keep their order, or those that overlap would flicker.
    std::ranges::sort(renderers, {}, [&](const MeshRenderer* each) {
        // Flat things get the same distance, so their Id decides and their order holds when the
        // camera moves.
        const bool flat = each->Shadow() == ShadowMode::Receive;
        return std::tuple(
            each->Ground(), each->Shadow(), IsPosed(*each->Model()), each->Threshold().has_value(),
            flat ? 0 : glm::dot(each->GetTransform().Position(), view.forward), each->Id());
    });
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    // The bits are replaced only where the depth test passes too, so the stencil describes the
    // nearest surface drawn so far.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Forces ProgramFor to set the uniforms of this view again, even if the last frame ended with
    // the same program.
    m_programInUse = nullptr;
    m_shadowVertices.clear();
    m_shadowIndices.clear();

    const Mat4 flatten = Flattening(view.light.toSun);
    for (const MeshRenderer* renderer : renderers) {
        Extent box = renderer->Bounds();
        // The margin goes on every side, hence the half: a posed box with a diagonal of 2 grows by
        // 0.4 each way.
        const Vec3 margin(IsPosed(*renderer->Model()) ? glm::length(box.Size()) * PoseMargin / 2
                                                      : 0);
        box = {box.min - margin, box.max + margin};
        const bool seen = view.MaySee(box);
        // A model out of view can still throw its shadow into it, so the flattened box is tested
        // separately.
        const bool casts =
            renderer->Shadow() == ShadowMode::Cast && view.MaySee(box.Transformed(flatten));
        if (seen || casts) {
            renderer->ComputePalette(m_palette);
        }
        if (seen) {
            DrawModel(*renderer, view);
            if (renderer->SeenThrough()) {
                m_seenThrough.push_back(renderer);
            }
        }
        if (casts) {
            AddShadow(*renderer->Model(), flatten);
        }
    }
    // This must come before the shadows, which set the stencil to zero where they fall; the wash
    // would take that ground for something standing on it.
    DrawSeenThrough(view);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    DrawShadows(view);
    glDisable(GL_STENCIL_TEST);
}

const GlProgram& ModelPass::ProgramFor(const MeshRenderer& renderer, const View& view, bool wash) {
    const bool posed = IsPosed(*renderer.Model());
    const bool filling = !wash && renderer.Threshold().has_value();
    // A posed model that is filling uses program 3, its wash program 6. A wash is never filling,
    // so 5 and 7 stay empty. Each program is built when first needed.
    std::unique_ptr<GlProgram>& program = m_programs[wash * 4 + posed * 2 + filling];
    if (!program) {
        const std::string prelude = "#define BONES " + std::to_string(posed ? Mesh::MostBones : 1) +
                                    (filling ? "\n#define FILLING\n" : "\n") +
                                    (wash ? "#define WASH\n" : "");
        program = std::make_unique<GlProgram>(prelude, VertexShader, FragmentShader);
    }
    // Uniforms that depend only on the view are set once for each change of program, which is why
    // the sort keeps like with like.
    if (std::exchange(m_programInUse, program.get()) != program.get()) {
        const Light& light = view.light;
        program->Use();
        program->Set("toClip", view.worldToClip);
        program->Set("toSun", light.toSun);
        program->Set("sun", light.sun);
        program->Set("sky", light.sky);
        program->Set("bounce", light.bounce);
        program->Set("haze", light.haze);
        // A range from 20 to 60 gives 1/40, so the haze is half strong at distance 40. The minimum
        // avoids a division by zero when both ends are equal.
        program->Set("hazeShape", Vec4(light.center.x, light.center.z, light.hazeRange.x,
                                       1 / std::max(light.hazeRange.y - light.hazeRange.x, 0.01f)));
        // The phase is wrapped while still a double, so that the sway does not turn jerky as the
        // time grows too large for a float.
        program->Set("wind", static_cast<float>(std::fmod(Time::Now() * WindSpeed, 2 * Pi)));
    }
    return *program;
}

// m_palette must hold this renderer's bones already.
void ModelPass::DrawModel(const MeshRenderer& renderer, const View& view, bool wash) {
    const Mesh& mesh = *renderer.Model();
    const GlProgram& program = ProgramFor(renderer, view, wash);
    std::array<glm::mat3x4, Mesh::MostBones> rows;
    for (std::size_t i = 0; i < mesh.bones.size(); ++i) {
        // The columns of the transposed matrix are the rows of the original. The fourth row is
        // dropped, as it is constant for transforms without perspective.
        rows[i] = glm::mat3x4(glm::transpose(m_palette[i]));
    }
    glUniform4fv(program.Location("bones"), static_cast<GLsizei>(mesh.bones.size() * 3),
                 &rows[0][0].x);
    program.Set("team", renderer.Team());
    program.Set("tint", renderer.Tint());
    if (wash) {
        const Color color = *renderer.SeenThrough();
        program.Set("wash", Vec4(color.r * color.a, color.g * color.a, color.b * color.a, color.a));
    } else if (const std::optional<float> share = renderer.Threshold()) {
        // The offsets make both ends complete. With bounds from 0 to 2, share 0 puts the level at
        // -0.01, so all is stone; share 1 puts it at 2.15, so even the top is 0.15 below and has
        // no glow left.
        program.Set("level", Lerp(mesh.bounds.min.y - 0.01f, mesh.bounds.max.y + 0.15f, *share));
    }
    // Mirroring reverses the winding of the triangles, so the other side must count as the front
    // or culling would remove the wrong faces.
    const bool mirrored = glm::determinant(glm::mat3(renderer.GetTransform().WorldMatrix())) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    if (!wash) {
        // The mask limits the comparison to SoilBit, while a pass writes the whole reference
        // value. Growth therefore appears only where that bit is already set, and needs the soil
        // drawn before it.
        glStencilFunc(renderer.Ground() == GroundRole::Growth ? GL_EQUAL : GL_ALWAYS,
                      (renderer.Shadow() == ShadowMode::Receive ? ReceiverBit : 0) |
                          (renderer.Ground() != GroundRole::None ? SoilBit : 0) |
                          (renderer.SeenThrough() ? SeenBit : 0),
                      SoilBit);
    }
    // The version is constant, so a mesh is uploaded once and must not change after it is first
    // drawn.
    m_meshes.Get(mesh, 0, [&] { return Upload(mesh); }).Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_SHORT,
                   nullptr);
    ++m_statistics.drawCalls;
    m_statistics.triangles += static_cast<int>(mesh.indices.size() / 3);
}

void ModelPass::DrawSeenThrough(const View& view) {
    if (m_seenThrough.empty()) {
        return;
    }
    // Only behind what stands on the ground: not where a model is behind itself, not where its
    // feet dip into the ground, and each sample once, however many of its faces lie behind.
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Only SeenBit can be written. The first face to pass inverts it from 0 to 4, and later faces
    // on that sample then fail the test for 0.
    glStencilMask(SeenBit);
    glStencilFunc(GL_EQUAL, 0, SeenBit | SoilBit | ReceiverBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    for (const MeshRenderer* renderer : m_seenThrough) {
        // The palette still belongs to the last renderer computed, so it is filled again.
        renderer->ComputePalette(m_palette);
        DrawModel(*renderer, view, true);
    }
    m_seenThrough.clear();
    glDisable(GL_BLEND);
    glStencilMask(~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDepthMask(GL_TRUE);
    // Draw does not set the depth function itself and relies on finding it like this.
    glDepthFunc(GL_LESS);
}

void ModelPass::AddShadow(const Mesh& mesh, const Mat4& flatten) {
    // All shadows share one vertex list: after 24 earlier vertices, a mesh's index 2 becomes 26.
    const auto first = static_cast<std::uint32_t>(m_shadowVertices.size());
    for (const ShadowVertex& vertex : mesh.shadowVertices) {
        const Vec3 world = m_palette[vertex.bone] * Vec4(vertex.position, 1);
        // Points below the ground count as height 0, or they would be pushed towards the sun.
        m_shadowVertices.push_back(Vec3(world.x, 0, world.z) +
                                   Vec3(flatten[1]) * std::max(world.y, 0.0f));
    }
    // The faces of a solid that look at the sun cover its shadow once; the rest would again.
    for (std::size_t i = 0; i < mesh.shadowIndices.size(); i += 3) {
        const std::uint32_t a = first + mesh.shadowIndices[i];
        const std::uint32_t b = first + mesh.shadowIndices[i + 1];
        const std::uint32_t c = first + mesh.shadowIndices[i + 2];
        const std::vector<Vec3>& points = m_shadowVertices;
        // The points lie flat, so the sign of y tells the winding: (0,0,0), (0,0,1), (1,0,0) gives
        // 1 and is kept. Faces seen edge-on give 0 and are dropped.
        if (glm::cross(points[b] - points[a], points[c] - points[a]).y > 0) {
            m_shadowIndices.insert(m_shadowIndices.end(), {a, b, c});
        }
    }
}

void ModelPass::DrawShadows(const View& view) {
    if (m_shadowIndices.empty()) {
        return;
    }
    m_shadowProgram.Use();
    m_shadowProgram.Set("toClip", view.worldToClip);
    m_shadowProgram.Set("shadow", view.light.shadow);
    m_shadowGeometry.Fill(m_shadowVertices, m_shadowIndices);
    glStencilFunc(GL_EQUAL, ReceiverBit, ReceiverBit);
    // The first triangle clears the sample's bits, so an overlapping one fails the test and cannot
    // darken it twice.
    glStencilOp(GL_KEEP, GL_KEEP, GL_ZERO);
    glEnable(GL_BLEND);
    // Multiplies what is there by the shadow color: 0.8 under a shadow of 0.6 becomes 0.48.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_shadowIndices.size()), GL_UNSIGNED_INT,
                   nullptr);
    glDisable(GL_BLEND);
    ++m_statistics.drawCalls;
    m_statistics.triangles += static_cast<int>(m_shadowIndices.size() / 3);
}

}  // namespace dralm
