/*
 * Passes requests on to the current FrameDrawer and, when there is none, answers with nothing
 * drawn, a bitmap of the texture's size or zero statistics. The two events are kept per run and
 * don't depend on the drawer, so listeners can be added without a window.
 */
#include "engine/render/Drawing.h"

#include "engine/core/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/FrameDrawer.h"

namespace dralm {

bool Drawing::IsAvailable() {
    return static_cast<bool>(FrameDrawer::Current());
}

Event<DrawList&>& Drawing::Overlay() {
    static PerRun<Event<DrawList&>> event;
    return *event;
}

Event<const Camera&, DrawList&>& Drawing::InWorld() {
    static PerRun<Event<const Camera&, DrawList&>> event;
    return *event;
}

void Drawing::Render(const Camera& camera) {
    if (IsAvailable()) {
        FrameDrawer::Current()->DrawToTexture(camera);
    }
}

Bitmap Drawing::Read(const RenderTexture& texture) {
    return IsAvailable() ? FrameDrawer::Current()->Read(texture)
                         : Bitmap(texture.Width(), texture.Height());
}

Drawing::Statistics Drawing::LastFrame() {
    return IsAvailable() ? FrameDrawer::Current()->Statistics() : Statistics();
}

}  // namespace dralm
