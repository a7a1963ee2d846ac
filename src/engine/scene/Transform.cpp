/*
 * Stores a pose relative to the parent and works out the world pose only when it is read. A setter
 * that changes a value calls Invalidate, which marks this transform and those below it stale; the
 * next WorldMatrix() then runs Refresh, which brings the parent up to date first. The world
 * setters convert their value into the parent's space and pass it to the local setters, so
 * watchers hear of those changes too.
 */
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

/// An axis that is scaled to nothing keeps its value.
Vec3 Unscale(const Vec3& value, const Vec3& scale) {
    // A world scale of (6, 5, 3) under a parent scaled (2, 0, 1) becomes (3, 5, 3).
    const auto divide = [](float part, float by) { return by == 0 ? part : part / by; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

void Transform::Describe(Fields& fields) {
    fields("position", m_localPosition);
    fields("rotation", m_localRotation);
    fields("scale", m_localScale);
}

void Transform::SetLocalPosition(const Vec3& position) {
    if (position != m_localPosition) {
        m_localPosition = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation != m_localRotation) {
        m_localRotation = rotation;
        Invalidate();
    }
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (scale != m_localScale) {
        m_localScale = scale;
        Invalidate();
    }
}

Quat Transform::Rotation() const {
    WorldMatrix();
    return m_worldRotation;
}

Vec3 Transform::WorldScale() const {
    const Transform* parent = ParentOrNull();
    return parent ? parent->WorldScale() * m_localScale : m_localScale;
}

void Transform::SetPosition(const Vec3& position) {
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    const Transform* parent = ParentOrNull();
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from piling up.
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * rotation : rotation));
}

void Transform::SetWorldScale(const Vec3& scale) {
    const Transform* parent = ParentOrNull();
    SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
}

void Transform::SetForward(const Vec3& direction, const Vec3& up) {
    if (Normalized(direction) != Vec3()) {
        SetRotation(LookRotation(direction, up));
    }
}

Vec3 Transform::ToLocal(const Vec3& worldPoint) const {
    if (WorldMatrix() == Mat4()) {
        return worldPoint;  // most parents only group their children
    }
    const Transform* parent = ParentOrNull();
    const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
    // Undoes position, rotation and scale in that order. With position (1, 0, 0), no rotation and
    // scale 2, the point (5, 0, 0) becomes (2, 0, 0).
    return Unscale(Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

std::uint32_t Transform::Version() const {
    WorldMatrix();
    return m_version;
}

Transform* Transform::ParentOrNull() const {
    return Object().m_parent ? Object().m_parent->m_transform : nullptr;
}

void Transform::Invalidate() {
    // Whatever lies below is stale already and the watchers have been told, so repeated moves
    // between two readings cost nothing more.
    if (m_stale) {
        return;
    }
    m_stale = true;
    for (MoveWatcher* watcher : m_watchers) {
        watcher->OnMoved();
    }
    if (std::exchange(m_hasFreshChild, false)) {
        for (const auto& child : Object().m_children) {
            child->m_transform->Invalidate();
        }
    }
}

void Transform::Refresh() const {
    m_worldMatrix = Compose(m_localPosition, m_localRotation, m_localScale);
    m_worldRotation = m_localRotation;
    if (const Transform* parent = ParentOrNull()) {
        m_worldMatrix = parent->WorldMatrix() * m_worldMatrix;
        // The parent's field can be read directly because its WorldMatrix() has just refreshed it.
        m_worldRotation = parent->m_worldRotation * m_worldRotation;
        parent->m_hasFreshChild = true;
    }
    // Counts refreshes, not moves: three moves before one reading raise it by one.
    ++m_version;
    m_stale = false;
}

}  // namespace dralm
