/*
 * Draws batches of blended triangles, each with its own texture, clip and program. Draw uploads
 * the whole list once and goes through its batches in order; Apply sets the state for each just
 * before its draw call. Textures reach the card through CopyOf, which makes a copy on first use
 * and again when the version changes. Draw binds no target, so the caller must have done that.
 */
#include "engine/render/gl/ListPass.h"

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace dralm {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 coordinate;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
uniform float flipped;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = vec2(coordinate.x, mix(coordinate.y, 1.0 - coordinate.y, flipped));
    tint = color;
})";

constexpr const char* FragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    result = tint;
#ifdef TEXTURED
    result *= texture(picture, uv, -0.4);
#endif
#ifdef GRAY
    result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11)));
#endif
})";

Bitmap WhitePixel() {
    Bitmap bitmap(1, 1, PixelFormat::Alpha);
    *bitmap.Pixel(0, 0) = 255;
    return bitmap;
}

bool IsDrawnInto(const Texture* texture) {
    return dynamic_cast<const RenderTexture*>(texture) != nullptr;
}

}  // namespace

ListPass::ListPass(Drawing::Statistics& statistics)
    : m_statistics(statistics), m_plain("", VertexShader, FragmentShader),
      m_textured("#define TEXTURED\n", VertexShader, FragmentShader),
      m_gray("#define TEXTURED\n#define GRAY\n", VertexShader, FragmentShader),
      m_white(WhitePixel(), false),
      m_geometry(sizeof(DrawVertex), {{3, GL_FLOAT, false, offsetof(DrawVertex, position)},
                                      {2, GL_FLOAT, false, offsetof(DrawVertex, uv)},
                                      {4, GL_UNSIGNED_BYTE, true, offsetof(DrawVertex, color)}}) {}

// A render texture has no pixels to upload, so its copy starts as a blank bitmap of the same size.
// A new version replaces the copy, and with it what was drawn there.
GlTexture& ListPass::CopyOf(const Texture& texture) {
    return m_textures.Get(texture, texture.Version(), [&] {
        return IsDrawnInto(&texture)
                   ? std::make_unique<GlTexture>(Bitmap(texture.Width(), texture.Height()), false)
                   : std::make_unique<GlTexture>(texture.Pixels(), texture.HasMipmaps());
    });
}

void ListPass::Draw(const DrawList& list, const Mat4& toClip, bool inWorld) {
    if (list.Batches().empty()) {
        return;
    }
    m_geometry.Fill(list.Vertices(), list.Indices());
    glEnable(GL_BLEND);
    // The colors are premultiplied, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const DrawList::Batch& batch : list.Batches()) {
        Apply(batch.style, toClip, inWorld);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++m_statistics.drawCalls;
        m_statistics.triangles += batch.indexCount / 3;
    }
    // Clearing obeys the depth mask and the scissor, so neither may stay as the last batch left
    // it.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

void ListPass::Apply(const DrawStyle& style, const Mat4& toClip, bool inWorld) {
    // Gray wins over the texture check, so a gray style without a texture samples m_white.
    const GlProgram& program = style.gray ? m_gray : style.texture ? m_textured : m_plain;
    program.Use();
    program.Set("toClip", toClip);
    // A null texture counts as not drawn into. For a render texture v is turned over: 0.25 becomes
    // 0.75.
    program.Set("flipped", IsDrawnInto(style.texture) ? 1.0f : 0.0f);
    (style.texture ? CopyOf(*style.texture) : m_white).Bind();
    (inWorld && !style.onTop ? glEnable : glDisable)(GL_DEPTH_TEST);
    (style.clip ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (style.clip) {
        // Both edges are clamped before the subtraction: x from -10 to 50 gives left 0 and width
        // 50, not 60. Edges in the wrong order give width 0, as OpenGL refuses a negative one.
        const auto pixel = [](float value) { return std::clamp(RoundToInt(value), 0, 1 << 15); };
        const int left = pixel(style.clip->x);
        const int bottom = pixel(style.clip->y);
        glScissor(left, bottom, std::max(pixel(style.clip->z) - left, 0),
                  std::max(pixel(style.clip->w) - bottom, 0));
    }
}

}  // namespace dralm
