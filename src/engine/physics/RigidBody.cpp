#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace dralm {
namespace {

/// Short enough that no collider's centre gets past the face of a wall in one go.
constexpr float LongestStride = 0.2f;
constexpr int MostStrides = 64;
/// A surface that faces up or down more than this is a floor or a ceiling, not a wall.
constexpr float SteepestFloor = 0.7f;
/// In a corner, leaving one wall leads into the other.
constexpr int Passes = 4;

}  // namespace

DRALM_COMPONENT(RigidBody);

void RigidBody::Describe(Fields& fields) {
    fields("mass", m_mass);
    fields("isKinematic", m_isKinematic);
    fields("blockedBy", m_blockedBy);
}

void RigidBody::OnFrame() {
    if (m_isKinematic || Time::Delta() == 0) {
        return;
    }
    std::vector<Ref<Collider>> solids = GetComponentsInChildren<Collider>();
    std::erase_if(solids, [](Ref<Collider> own) { return own->IsTrigger() || !own->IsRunning(); });
    const Vec3 way = m_velocity * Time::Delta();
    const int strides = std::clamp(CeilToInt(glm::length(way) / LongestStride), 1, MostStrides);
    for (int stride = 0; stride < strides; ++stride) {
        if (way != Vec3()) {
            GetTransform().SetPosition(GetTransform().Position() +
                                       way / static_cast<float>(strides));
        }
        for (const Ref<Collider>& solid : solids) {
            LeaveWalls(*solid);
        }
    }
}

void RigidBody::LeaveWalls(const Collider& collider) {
    Shape shape = collider.WorldShape();
    const Vec3 start = shape.center;
    for (int pass = 0; pass < Passes; ++pass) {
        const Vec3 before = shape.center;
        for (const ColliderProxy* wall :
             PhysicsWorld::Current().Near(shape.GetBounds(), m_blockedBy, Triggers::Ignore)) {
            if (wall->body == this || wall->collider == &collider) {
                continue;
            }
            const Gap gap = GapBetween(shape, wall->shape);
            const Vec3 away(gap.normal.x, 0, gap.normal.z);
            if (gap.distance < 0 && std::abs(gap.normal.y) < SteepestFloor && away != Vec3()) {
                shape.center -= away * (gap.distance / SquaredLength(away));
            }
        }
        if (shape.center == before) {
            break;
        }
    }
    if (shape.center != start) {
        GetTransform().SetPosition(GetTransform().Position() + shape.center - start);
    }
}

}  // namespace dralm
