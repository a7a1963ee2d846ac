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
        shown = Top() <= Screen::Size().y - m_clearOfTop * Canvas::PixelsPerUnit();
    }
    if (!shown) {
        GetTransform().SetLocalScale(Vec3(0));
    }
}

float WorldLabel::Top() const {
    // Only what has a rectangle of its own: one without stands for its whole canvas.
    float top = Canvas::WorldToScreen(GetTransform().Position()).y;
    const auto reach = [&](const SceneObject& part) {
        if (part.FindComponent<Rect>()) {
            top = std::max(top, Canvas::ScreenArea(part).max.y);
        }
    };
    reach(Object());
    for (int i = 0; i < Object().ChildCount(); ++i) {
        reach(Object().Child(i));
    }
    return top;
}

}  // namespace dralm
