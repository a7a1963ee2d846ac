// Where the rest of the engine meets drawing. Without a window nothing here is raised or drawn.
#pragma once

#include "engine/core/Callback.h"
#include "engine/render/DrawList.h"

namespace dralm {

class Camera;
class RenderTexture;

namespace Drawing {

/// Whether this run has a window, shown or hidden.
bool IsAvailable();

/// Asks for the triangles that lie over all cameras: the interface.
Event<DrawList&>& Overlay();
/// Asks for triangles in world space, which follow everything else that the camera sees. The
/// listener minds the camera's culling mask.
Event<const Camera&, DrawList&>& InWorld();

/// Draws one camera into its target texture now.
void Render(const Camera& camera);
/// What was last drawn into the texture; all transparent without a window.
Bitmap Read(const RenderTexture& texture);

struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
};
/// Of the last frame that was drawn.
Statistics LastFrame();

}  // namespace Drawing
}  // namespace dralm
