#pragma once

#include <map>
#include <memory>

#include "engine/render/gl/ListPass.h"
#include "engine/render/gl/ModelPass.h"

namespace dralm {

/// Draws whole frames into a picture of the screen's size: the cameras, then the interface. The
/// window makes one once it has a context.
class FrameDrawer : public Tracked {
public:
    /// Empty without a window.
    static Ref<FrameDrawer> Current();

    FrameDrawer();

    void DrawFrame();
    /// Copies the picture into the window's buffer, between the side bars.
    void Present();
    void WaitUntilDone();
    Bitmap ReadPicture() { return m_picture->Read(); }

    void DrawToTexture(const Camera& camera);
    Bitmap Read(const RenderTexture& texture);
    const Drawing::Statistics& Statistics() const { return m_statistics; }

private:
    void FitToScreen();
    bool OverlayShows(const Texture& texture) const;
    void DrawCamera(const Camera& camera, bool isFirst);

    Drawing::Statistics m_statistics;
    ModelPass m_models{m_statistics};
    ListPass m_lists{m_statistics};
    DrawList m_overlay;
    DrawList m_blended;
    std::unique_ptr<GlTexture> m_picture;
    std::unique_ptr<GlSampledTarget> m_screenSamples;
    /// By width and height: textures of one size are drawn in turn, and samples take much memory.
    std::map<std::pair<int, int>, GlSampledTarget> m_textureSamples;
};

}  // namespace dralm
