/*
 * Active cameras register themselves in a list per run, which Main and All search. HalfExtent is
 * the shared base of the projection matrix and the point conversions, so what is drawn and what is
 * picked agree.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

constexpr float ReferenceAspect = 9.0f / 16;

PerRun<std::vector<Ref<Camera>>> g_cameras;

}  // namespace

DRALM_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    // If several cameras carry the tag, the one activated first wins.
    for (const Ref<Camera>& camera : *g_cameras) {
        if (camera->Object().Tag() == "MainCamera") {
            return camera;
        }
    }
    return {};
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = *g_cameras;
    // A copy is sorted, which leaves the list in activation order; cameras of equal depth keep
    // that order too.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& each) { return each->Depth(); });
    return cameras;
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", m_fieldOfView);
    fields("orthographic", m_orthographic);
    fields("orthographicSize", m_orthographicSize);
    fields("near", m_near);
    fields("far", m_far);
    fields("depth", m_depth);
    fields("cullingMask", m_cullingMask);
    fields("clear", m_clear);
    fields("background", m_background);
}

void Camera::OnActivate() {
    g_cameras->emplace_back(this);
}

void Camera::OnDeactivate() {
    std::erase(*g_cameras, Ref(this));
}

Vec2 Camera::PixelSize() const {
    return m_target ? Vec2(m_target->Width(), m_target->Height()) : Screen::Size();
}

// Gives half the visible size, for a perspective camera at distance 1. A screen narrower than 9:16
// keeps the reference width and shows more height: at aspect 0.45 the widening is 1.25, so an
// orthographic size of 5 gives 2.8125 by 6.25. A render target is never widened.
Vec2 Camera::HalfExtent() const {
    const float half =
        m_orthographic ? m_orthographicSize : std::tan(m_fieldOfView * DegreesToRadians / 2);
    const float aspect = PixelSize().x / PixelSize().y;
    const float widening = m_target ? 1 : std::max(1.0f, ReferenceAspect / aspect);
    return Vec2(aspect, 1) * half * widening;
}

Mat4 Camera::ViewMatrix() const {
    // The view is the inverse of the camera's position and rotation; its scale is left out.
    const Quat back = Inverse(GetTransform().Rotation());
    return Compose(back * -GetTransform().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    if (m_orthographic) {
        const Vec2 half = HalfExtent();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far);
    }
    // The extent at distance 1 grows to that of the near plane, where the frustum is measured.
    const Vec2 half = HalfExtent() * m_near;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_near, m_far);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    const Vec3 local = Inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
    // In perspective the extent grows with distance; at distance zero 1 stands in, to avoid
    // dividing by zero. Behind the camera z is negative and the position comes out mirrored, so
    // callers must check the returned z.
    const Vec2 half = HalfExtent() * (m_orthographic || local.z == 0 ? 1 : local.z);
    return {(Vec2(local) / half + 1.0f) * 0.5f * PixelSize(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const {
    // Here z is the distance along the viewing direction, as WorldToScreenPoint returns it.
    const Vec2 half = HalfExtent() * (m_orthographic ? 1 : point.z);
    const Vec3 local((Vec2(point) / PixelSize() * 2.0f - 1.0f) * half, point.z);
    return GetTransform().Position() + GetTransform().Rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    // The ray starts on the near plane, not at the camera, so it also suits orthographic cameras,
    // whose rays are parallel.
    const Vec3 origin = ScreenToWorldPoint({point, m_near});
    return {origin, Normalized(ScreenToWorldPoint({point, m_far}) - origin)};
}

}  // namespace dralm
