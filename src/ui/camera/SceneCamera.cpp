/*
 * Separates input from movement: drags and pinches only change two target positions, and each late
 * frame brings the rig and the camera a share of the way closer to them. Init has to take the
 * starting positions as targets first, since the frame step does nothing until then.
 */
#include "ui/camera/SceneCamera.h"

#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

/// A glide never quite arrives; this near counts as there.
constexpr float Arrived = 0.001f;

}  // namespace

DRALM_COMPONENT(SceneCamera);

void SceneCamera::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_cameraParent", m_cameraParent);
    fields("m_camera", m_camera);
    fields("m_cameraParentDownSpeed", m_cameraParentDownSpeed);
    fields("m_maxDragDeltaSpeed", m_maxDragDeltaSpeed);
    fields("m_moveSpeed", m_moveSpeed);
    fields("m_moveRangeMin", m_moveRangeMin);
    fields("m_moveRangeMax", m_moveRangeMax);
    fields("m_cameraDownSpeed", m_cameraDownSpeed);
    fields("m_mouseScrollWheel", m_mouseScrollWheel);
    fields("m_mobileMouseScrollWheel", m_mobileMouseScrollWheel);
    fields("m_zLimit", m_zLimit);
}

void SceneCamera::Init() {
    // A second run would take positions from the middle of a glide as the new targets.
    if (m_isInit) {
        return;
    }
    m_cameraParentTargetPosition = m_cameraParent->LocalPosition();
    m_cameraTargetPosition = m_camera->GetTransform().LocalPosition();
    m_targetZDistance = glm::distance(m_cameraParentTargetPosition, m_cameraTargetPosition);
    m_isInit = true;
}

void SceneCamera::OnDragMove(const Vec2& delta) {
    // The rig moves against the finger, so the ground seems to follow it. With the limit at 50, a
    // delta of (80, -10) gives a pull of (-50, 10).
    const Vec2 pull = -glm::clamp(delta, -m_maxDragDeltaSpeed, m_maxDragDeltaSpeed);
    // Only the turn about the vertical axis counts, so a camera that looks down still slides the
    // rig level.
    const Quat heading = FromAngleAxis(m_camera->GetTransform().LocalEuler().y, Axis::Up);
    Vec3& target = m_cameraParentTargetPosition;
    target += heading * Vec3(pull.x, 0, pull.y) * (m_moveSpeed * Time::Delta());
    target.x = glm::clamp(target.x, m_moveRangeMin.x, m_moveRangeMax.x);
    // The range is a Vec2, so its y bounds the world's z.
    target.z = glm::clamp(target.z, m_moveRangeMin.y, m_moveRangeMax.y);
}

void SceneCamera::OnTwoMouseMove(float delta) {
    if (delta == 0) {
        return;
    }
    m_targetZDistance =
        glm::clamp(m_targetZDistance + m_mobileMouseScrollWheel * delta, m_zLimit.x, m_zLimit.y);
    const Vec3 angles = m_camera->GetTransform().LocalEuler();
    const Vec3 backwards = FromEuler({angles.x, angles.y, 0}) * -Axis::Forward;
    // Places the camera behind its line of sight at the new distance, raised by the rig's height.
    m_cameraTargetPosition =
        backwards * m_targetZDistance + Axis::Up * m_cameraParent->LocalPosition().y;
}

void SceneCamera::OnLateFrame() {
    // Cleared each frame and set again by Glide, so it stays true while either of the two is still
    // on its way.
    m_isMoving = false;
    if (m_isInit && m_cameraParent && m_camera) {
        Glide(*m_cameraParent, m_cameraParentTargetPosition, m_cameraParentDownSpeed);
        Glide(m_camera->GetTransform(), m_cameraTargetPosition, m_cameraDownSpeed);
    }
}

void SceneCamera::Glide(Transform& transform, const Vec3& target, float fraction) {
    if (glm::distance(transform.LocalPosition(), target) > Arrived) {
        // With a fraction of 0.1, a gap of 10 shrinks to 9, then to 8.1.
        transform.SetLocalPosition(Lerp(transform.LocalPosition(), target, fraction));
        m_isMoving = true;
    }
}

}  // namespace dralm
