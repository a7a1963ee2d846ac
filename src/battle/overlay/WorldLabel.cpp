#include "battle/overlay/WorldLabel.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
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
    const bool isAhead = onScreen.z > 0;
    GetTransform().SetLocalScale(Vec3(isAhead ? 1.0f : 0.0f));
    if (isAhead) {
        GetTransform().SetPosition(Canvas::ScreenToWorld(Vec2(onScreen)));
    }
}

}  // namespace dralm
