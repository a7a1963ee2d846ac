#pragma once

#include "ui/windows/UIBase.h"

namespace dralm {

class Camera;

/// A camera on a rig: dragging slides the rig over the ground, pinching moves the camera along its
/// line of sight, and both glide after the finger.
class SceneCamera : public UIBase {
public:
    void Describe(Fields& fields) override;

    /// Only the first call does anything, and nothing moves before it.
    virtual void Init();
    void OnDragMove(const Vec2& delta);
    void OnTwoMouseMove(float delta);

    bool IsMoving() const { return m_isMoving; }

private:
    void OnLateFrame() override;

    void Glide(Transform& transform, const Vec3& target, float fraction);

    Ref<Transform> m_cameraParent;
    Ref<Camera> m_camera;
    bool m_isInit = false;
    bool m_isMoving = false;

    float m_cameraParentDownSpeed = 0.1f;  // the share of the way that a frame covers
    Vec3 m_cameraParentTargetPosition;
    float m_maxDragDeltaSpeed = 50;
    float m_moveSpeed = 1;
    Vec2 m_moveRangeMin{-100, -100};  // x and z
    Vec2 m_moveRangeMax{100, 100};

    float m_cameraDownSpeed = 0.1f;
    Vec3 m_cameraTargetPosition;
    float m_mouseScrollWheel = 1;
    float m_mobileMouseScrollWheel = 1;
    float m_targetZDistance = 0;
    Vec2 m_zLimit{10, 100};  // the least and the greatest distance
};

}  // namespace dralm
