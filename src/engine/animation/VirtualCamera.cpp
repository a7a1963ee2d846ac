#include "engine/animation/VirtualCamera.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace dralm {
namespace {

PerRun<std::vector<Ref<VirtualCamera>>> g_cameras;  // in the order in which they were shown

/// Leaves a hundredth of the way after `damping` seconds, at any frame rate.
const Vec3& Approach(std::optional<Vec3>& damped, const Vec3& target, float damping) {
    const float fraction = damping > 0 ? 1 - std::pow(0.01f, Time::Delta() / damping) : 1;
    damped = damped ? Lerp(*damped, target, fraction) : target;
    return *damped;
}

}  // namespace

DRALM_COMPONENT(VirtualCamera);
DRALM_COMPONENT(CameraDirector);

void VirtualCamera::Describe(Fields& fields) {
    fields("priority", m_priority);
    fields("follow", m_follow);
    fields("lookAt", m_lookAt);
    fields("followOffset", m_followOffset);
    fields("lookAtOffset", m_lookAtOffset);
    fields("damping", m_damping);
    fields("fieldOfView", m_fieldOfView);
}

void VirtualCamera::SetFollow(Ref<Transform> target) {
    if (std::exchange(m_follow, target) != target) {
        m_followed.reset();
    }
}

void VirtualCamera::SetLookAt(Ref<Transform> target) {
    if (std::exchange(m_lookAt, target) != target) {
        m_lookedAt.reset();
    }
}

void VirtualCamera::OnActivate() {
    std::erase_if(*g_cameras, [this](Ref<VirtualCamera> old) { return !old || old == this; });
    g_cameras->emplace_back(this);
    m_followed.reset();
    m_lookedAt.reset();
}

void VirtualCamera::Track() {
    if (std::exchange(m_trackedFrame, Time::FrameCount()) == Time::FrameCount()) {
        return;
    }
    if (m_follow) {
        GetTransform().SetPosition(Approach(m_followed, m_follow->Position(), m_damping) +
                                   m_followOffset);
    }
    if (m_lookAt) {
        GetTransform().LookAt(Approach(m_lookedAt, m_lookAt->Position(), m_damping) +
                              m_lookAtOffset);
    }
}

void CameraDirector::Describe(Fields& fields) {
    fields("blendTime", m_blendTime);
}

void CameraDirector::OnCreate() {
    Engine::At(Phase::Cameras).Add(this, &CameraDirector::Direct);
}

void CameraDirector::Direct() {
    if (!IsRunning()) {
        return;
    }
    Ref<VirtualCamera> winner;
    for (const Ref<VirtualCamera>& camera : *g_cameras) {
        if (camera && camera->IsRunning()) {
            camera->Track();
            winner = !winner || camera->Priority() >= winner->Priority() ? camera : winner;
        }
    }
    if (!winner) {
        return;
    }
    if (winner != m_live) {
        m_blendFrom = m_shown;
        m_blendLeft = m_live ? m_blendTime : 0;  // a new scene starts with a cut
        m_live = winner;
    }

    m_shown = {winner->GetTransform().Position(), winner->GetTransform().Rotation(),
               winner->FieldOfView()};
    m_blendLeft = std::max(m_blendLeft - Time::Delta(), 0.0f);
    if (IsBlending()) {
        const float done = 1 - m_blendLeft / m_blendTime;
        const float eased = done * done * (3 - 2 * done);
        m_shown = {Lerp(m_blendFrom.position, m_shown.position, eased),
                   Slerp(m_blendFrom.rotation, m_shown.rotation, eased),
                   Lerp(m_blendFrom.fieldOfView, m_shown.fieldOfView, eased)};
    }
    GetTransform().SetPosition(m_shown.position);
    GetTransform().SetRotation(m_shown.rotation);
    if (const Ref<Camera> camera = GetComponentInChildren<Camera>()) {
        camera->SetFieldOfView(m_shown.fieldOfView);
    }
}

}  // namespace dralm
