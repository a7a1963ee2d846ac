#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace dralm {

struct ColliderProxy;

/// Gives its object a volume that queries find and bodies run into, while it is enabled and shown.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    /// A trigger is found and touched, but blocks nothing.
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { m_isTrigger = isTrigger; }
    /// The layers of the colliders whose contacts with this one are reported.
    LayerMask Touches() const { return m_touches; }
    const Vec3& Center() const { return m_center; }
    void SetCenter(const Vec3& center);

    /// In world space, as the object stands now.
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }
    Vec3 ClosestPointOnBounds(const Vec3& point) const { return WorldBounds().ClosestPoint(point); }

protected:
    void OnActivate() final;
    void OnFirstRun() final;
    void OnDeactivate() final;

    void ShapeChanged();
    Vec3 AbsoluteScale() const;

private:
    Vec3 m_center;
    bool m_isTrigger = false;
    LayerMask m_touches = LayerMask::All();
    ColliderProxy* m_proxy = nullptr;  // while running
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    const Vec3& Size() const { return m_size; }
    void SetSize(const Vec3& size);

private:
    Vec3 m_size{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    float m_radius = 0.5f;
};

/// Stands along the object's y axis; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    float Radius() const { return m_radius; }
    float Height() const { return m_height; }

private:
    float m_radius = 0.5f;
    float m_height = 2;
};

}  // namespace dralm
