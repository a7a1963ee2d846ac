/*
 * Projects a world point to the screen in each effects phase, places the object there and then
 * decides from the pixels it covers whether it may be seen. Hiding is done by scaling to zero, not
 * by deactivating, so the component keeps running and can show itself again. Scale and position
 * must be set before Covered measures them.
 */
#include "battle/overlay/WorldLabel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(WorldLabel);

void WorldLabel::OnCreate() {
    Engine::At(Phase::Effects).Add(this, &WorldLabel::Follow);  // after the cameras have moved
}

void WorldLabel::Follow() {
    const Ref<Camera> camera = Camera::Main();
    if (!IsRunning() || !camera || !m_point) {
        return;
    }
    const Vec3 onScreen = camera->WorldToScreenPoint(m_point->Position());
    bool shown = onScreen.z > 0;
    if (shown) {
        GetTransform().SetLocalScale(Vec3(1));
        GetTransform().SetPosition(Canvas::ScreenToWorld(Vec2(onScreen)));
        // With a screen 1080 pixels high, m_clearOfTop at 100 and 1.5 pixels per unit, the clear
        // area ends at 930.
        const Area clear{{0, 0}, Screen::Size() - Vec2(0, m_clearOfTop * Canvas::PixelsPerUnit())};
        const Area covered = Covered();
        shown = covered.Overlap(clear) == covered;
    }
    if (!shown) {
        GetTransform().SetLocalScale(Vec3(0));
    }
}

Area WorldLabel::Covered() const {
    // Only what has a rectangle of its own: one without stands for its whole canvas.
    const Vec2 pivot = Canvas::WorldToScreen(GetTransform().Position());
    Area covered{pivot, pivot};
    const auto reach = [&](const SceneObject& part) {
        if (part.FindComponent<Rect>()) {
            const Area area = Canvas::ScreenArea(part);
            covered = {glm::min(covered.min, area.min), glm::max(covered.max, area.max)};
        }
    };
    reach(Object());
    // Direct children only; what lies deeper does not count towards the covered area.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        reach(Object().Child(i));
    }
    return covered;
}

}  // namespace dralm
