#pragma once

#include "engine/scene/Transform.h"

namespace dralm {

/// A point of view that a CameraDirector may take: its own object's pose, which can follow one
/// target and look at another.
class VirtualCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The highest wins; among equals, the one shown last.
    int Priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    Ref<Transform> Follow() const { return m_follow; }
    /// A new target is taken up at once, without damping.
    void SetFollow(Ref<Transform> target);
    Ref<Transform> LookAt() const { return m_lookAt; }
    void SetLookAt(Ref<Transform> target);

    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

private:
    friend class CameraDirector;

    void OnActivate() override;
    void Track();

    int m_priority = 10;
    Ref<Transform> m_follow;
    Ref<Transform> m_lookAt;
    Vec3 m_followOffset{0, 0, -10};  // along the world's axes, however the target turns
    Vec3 m_lookAtOffset;
    float m_damping = 0;  // seconds in which the view makes up nearly all of a target's lead
    float m_fieldOfView = 40;

    std::optional<Vec3> m_followed;  // the targets' positions, damped
    std::optional<Vec3> m_lookedAt;
    int m_trackedFrame = -1;
};

/// Sits on or above an object with a Camera, and after the late hooks gives it the pose and field
/// of view of the winning virtual camera. It eases from one winner to the next.
class CameraDirector final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<VirtualCamera> Live() const { return m_live; }
    bool IsBlending() const { return m_blendLeft > 0; }

private:
    struct View {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    void OnCreate() override;
    void Direct();

    float m_blendTime = 1.5f;

    Ref<VirtualCamera> m_live;
    View m_blendFrom;
    View m_shown;
    float m_blendLeft = 0;
};

}  // namespace dralm
