/*
 * Turns each collider's local settings and its object's transform into a world Shape, computed
 * anew on every request. A proxy in PhysicsWorld stands for the collider from OnActivate to
 * OnDeactivate, and the setters for centre and size notify it.
 */
#include "engine/physics/Collider.h"

#include <glm/common.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace dralm {

DRALM_COMPONENT(BoxCollider);
DRALM_COMPONENT(SphereCollider);
DRALM_COMPONENT(CapsuleCollider);

void Collider::Describe(Fields& fields) {
    fields("center", m_center);
    fields("isTrigger", m_isTrigger);
    fields("touches", m_touches);
}

void Collider::SetCenter(const Vec3& center) {
    m_center = center;
    ShapeChanged();
}

void Collider::OnActivate() {
    m_proxy = &PhysicsWorld::Current().Add(*this);
}

void Collider::OnFirstRun() {
    // A projectile is made, then placed, and may fly far before its first physics step.
    m_proxy->lastCenter = WorldShape().center;
}

void Collider::OnDeactivate() {
    // Clears the pointer before the proxy is removed, so that ShapeChanged no longer reaches it.
    PhysicsWorld::Current().Remove(*std::exchange(m_proxy, nullptr));
}

void Collider::ShapeChanged() {
    // Without a proxy the new value is just stored, and OnActivate adds the collider with it.
    if (m_proxy) {
        m_proxy->OnMoved();
    }
}

// A mirrored object has a negative scale, which would otherwise turn sizes and radii negative.
Vec3 Collider::AbsoluteScale() const {
    return glm::abs(GetTransform().WorldScale());
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", m_size);
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(GetTransform().ToWorld(Center()), m_size * AbsoluteScale() * 0.5f,
                      GetTransform().Rotation());
}

void BoxCollider::SetSize(const Vec3& size) {
    m_size = size;
    ShapeChanged();
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", m_radius);
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    // A sphere cannot stretch, so the largest scale is used: radius 0.5 at scale (1, 3, 2) becomes
    // 1.5.
    return Shape::Sphere(GetTransform().ToWorld(Center()),
                         m_radius * std::max({scale.x, scale.y, scale.z}));
}

void SphereCollider::SetRadius(float radius) {
    m_radius = radius;
    ShapeChanged();
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", m_radius);
    fields("height", m_height);
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = AbsoluteScale();
    const float radius = m_radius * std::max(scale.x, scale.z);
    // Half the height less one cap: height 2 and radius 0.5 leave 0.5. When the caps alone are
    // taller than the height the axis is 0, and the shape is a sphere.
    const float halfAxis = std::max(m_height * scale.y / 2 - radius, 0.0f);
    return {GetTransform().ToWorld(Center()), GetTransform().Rotation(), {0, halfAxis, 0}, radius};
}

}  // namespace dralm
