/*
 * Draws a frame in a fixed order: the interface is collected, the cameras whose textures it uses
 * are drawn, then those of the screen, and last the interface on top. Cameras draw into
 * multisampled buffers, which are then resolved into a plain texture. Within a camera the models
 * come first and the blended triangles follow. DrawFrame makes the picture that Present and
 * ReadPicture use, so it has to run before them.
 */
#include "engine/render/gl/FrameDrawer.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

/// Behind everything, and in the side bars.
constexpr Color Backdrop = Color::FromHex(0x2B2F4A);

PerRun<Ref<FrameDrawer>> g_current;

void ClearTo(const Color& color) {
    // The colour is multiplied by its alpha, as the pixels of uploaded textures are, so an alpha
    // of 0 clears to zeros.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void AddDebugLines(const Camera& camera, const View& view, DrawList& list) {
    for (const DebugLines::Line& line : DebugLines::All()) {
        const Vec3 pixel = camera.WorldToScreenPoint(line.from);
        // The world distance that one pixel covers at the line's start. It is laid off to both
        // sides, so the line is about two pixels wide there.
        const float width =
            glm::distance(camera.ScreenToWorldPoint(pixel + Axis::Right), line.from);
        const Vec3 side = Normalized(glm::cross(line.to - line.from, view.forward)) * width;
        list.AddQuad({.onTop = true}, {line.from - side, {}, line.color},
                     {line.from + side, {}, line.color}, {line.to + side, {}, line.color},
                     {line.to - side, {}, line.color});
    }
}

/// Unlit, a ball looks like a disc that faces the camera.
void AddDebugBalls(const Camera& camera, DrawList& list) {
    constexpr int Quads = 12;
    // Steps of 15 degrees. A quad spans two of them from the centre, so 12 quads close the circle.
    const Quat step = FromAngleAxis(180.0f / Quads, camera.GetTransform().Forward());
    for (const auto& [center, radius, color] : DebugLines::Balls()) {
        Vec3 spoke = camera.GetTransform().Up() * radius;
        for (int i = 0; i < Quads; ++i) {
            const Vec3 middle = step * spoke;
            list.AddQuad({.onTop = true}, {center, {}, color}, {center + spoke, {}, color},
                         {center + middle, {}, color}, {center + step * middle, {}, color});
            spoke = step * middle;
        }
    }
}

}  // namespace

Ref<FrameDrawer> FrameDrawer::Current() {
    return *g_current;
}

FrameDrawer::FrameDrawer() {
    *g_current = this;
    // OpenGL ES starts with dithering on, which may vary a colour with its place in the picture.
    glDisable(GL_DITHER);
}

void FrameDrawer::DrawFrame() {
    m_statistics = {};
    m_models.Sweep();
    m_lists.Sweep();
    FitToScreen();

    // The interface is gathered first, because a preview that it does not show need not be drawn.
    m_overlay.Clear();
    Drawing::Overlay().Raise(m_overlay);
    std::vector<Ref<Camera>> onScreen;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->TargetTexture()) {
            if (camera->Clear() != CameraClear::Depth) {
                onScreen.clear();  // it would paint over them
            }
            onScreen.push_back(camera);
        } else if (OverlayShows(*camera->TargetTexture())) {
            // Drawn at once, so the texture is ready when the interface is drawn at the end of the
            // frame.
            DrawToTexture(*camera);
        }
    }

    if (onScreen.empty()) {
        // Without a camera the picture must still be cleared, or the last frame would show behind
        // the interface.
        m_picture->BindAsTarget();
        ClearTo(Backdrop);
    } else {
        m_screenSamples->Bind();
        for (const Ref<Camera>& camera : onScreen) {
            DrawCamera(*camera, camera == onScreen.front());
        }
        // This leaves m_picture bound as the target, and the interface is drawn into it next.
        m_screenSamples->ResolveInto(*m_picture);
    }
    m_lists.Draw(m_overlay, glm::ortho(0.0f, Screen::Size().x, 0.0f, Screen::Size().y), false);
}

void FrameDrawer::Present() {
    // Binds the picture for reading and drawing; the next line turns drawing alone to the window.
    m_picture->BindAsTarget();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Clearing is not confined to the viewport, so this paints the side bars too.
    ClearTo(Backdrop);
    const int width = m_picture->Width();
    const int height = m_picture->Height();
    glBlitFramebuffer(0, 0, width, height, Screen::SideBar(), 0, Screen::SideBar() + width, height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameDrawer::WaitUntilDone() {
    glFinish();
}

void FrameDrawer::DrawToTexture(const Camera& camera) {
    const RenderTexture* texture = camera.TargetTexture().get();
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) {
        return;
    }
    const std::pair size(texture->Width(), texture->Height());
    // The first texture of a size makes the samples, and later ones of that size find them here.
    const GlSampledTarget& samples =
        m_textureSamples.try_emplace(size, size.first, size.second).first->second;
    samples.Bind();
    DrawCamera(camera, true);
    samples.ResolveInto(m_lists.CopyOf(*texture));
}

Bitmap FrameDrawer::Read(const RenderTexture& texture) {
    return m_lists.CopyOf(texture).Read();
}

void FrameDrawer::FitToScreen() {
    // Holds in the first frame, when there is no picture yet, and after a change of size.
    if (!m_picture || Vec2(m_picture->Width(), m_picture->Height()) != Screen::Size()) {
        m_picture = std::make_unique<GlTexture>(Bitmap(Screen::Width(), Screen::Height()), false);
        m_screenSamples = std::make_unique<GlSampledTarget>(Screen::Width(), Screen::Height());
    }
}

bool FrameDrawer::OverlayShows(const Texture& texture) const {
    return std::ranges::any_of(m_overlay.Batches(), [&](const DrawList::Batch& batch) {
        return batch.style.texture == &texture;
    });
}

void FrameDrawer::DrawCamera(const Camera& camera, bool isFirst) {
    const View view(camera);
    const bool onScreen = !camera.TargetTexture();
    if (camera.Clear() == CameraClear::Sky) {
        ClearTo(view.light.haze);
    } else if (camera.Clear() == CameraClear::Color) {
        // On the screen the background is made opaque; in a texture it keeps its alpha, so a
        // preview may be see-through.
        ClearTo(onScreen ? camera.Background().WithAlpha(1) : camera.Background());
    } else if (isFirst) {
        ClearTo(onScreen ? Backdrop : Backdrop.WithAlpha(0));
    }
    // Depth starts afresh for a later camera as well, so its models cover what earlier cameras
    // drew, however near that was.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    std::vector<const MeshRenderer*> models;
    std::vector<std::pair<float, Renderer*>> blended;  // with their nearness
    for (Renderer* renderer : Renderer::All()) {
        if (!camera.CullingMask().Contains(renderer->Object().Layer())) {
            continue;
        }
        if (renderer->HasTriangles()) {
            // Depth along the view, negated: 10 units ahead gives -10 and sorts before -2, so the
            // farther one is added first.
            blended.emplace_back(-glm::dot(renderer->GetTransform().Position(), view.forward),
                                 renderer);
        } else if (const auto* model = dynamic_cast<const MeshRenderer*>(renderer)) {
            if (model->Model()) {
                models.push_back(model);
            }
        }
    }
    m_models.Draw(view, models);

    // The Id settles ties, so renderers at the same depth do not swap places between frames.
    std::ranges::sort(blended, {},
                      [](const auto& each) { return std::pair(each.first, each.second->Id()); });
    m_blended.Clear();
    for (const auto& each : blended) {
        each.second->AddTriangles(view, m_blended);
    }
    Drawing::InWorld().Raise(camera, m_blended);
    if (onScreen) {
        AddDebugLines(camera, view, m_blended);
        AddDebugBalls(camera, m_blended);
    }
    m_lists.Draw(m_blended, view.worldToClip, true);
}

}  // namespace dralm
