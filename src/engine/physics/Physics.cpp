/*
 * Answers overlap and cast queries in two stages: PhysicsWorld::Near picks candidates by their
 * bounds, and Touching or Sweep then tests the exact shapes. The public overlaps differ only in
 * the shape they build, and a ray is a sphere without radius. Results hold Refs, so no proxy
 * pointer reaches the caller.
 */
#include "engine/physics/Physics.h"

#include <glm/common.hpp>
#include <limits>

#include "engine/physics/PhysicsWorld.h"

namespace dralm::Physics {
namespace {

std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers, Triggers triggers) {
    std::vector<Ref<Collider>> found;
    for (const ColliderProxy* proxy :
         PhysicsWorld::Current().Near(shape.GetBounds(), layers, triggers)) {
        // Bounds can meet where shapes do not, as at the corners around a sphere. Shapes that just
        // touch count.
        if (Touching(shape, proxy->shape)) {
            found.emplace_back(proxy->collider);
        }
    }
    return found;
}

}  // namespace

std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfSize,
                                      const Quat& rotation, LayerMask layers, Triggers triggers) {
    return Overlap(Shape::Box(center, halfSize, rotation), layers, triggers);
}

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers,
                                         Triggers triggers) {
    return Overlap(Shape::Sphere(center, radius), layers, triggers);
}

std::vector<Ref<Collider>> OverlapCapsule(const Vec3& from, const Vec3& to, float radius,
                                          LayerMask layers, Triggers triggers) {
    return Overlap(Shape::Capsule(from, to, radius), layers, triggers);
}

std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float distance,
                               LayerMask layers, Triggers triggers) {
    return SphereCast(origin, 0, direction, distance, layers, triggers);
}

std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                  float distance, LayerMask layers, Triggers triggers) {
    const Shape sphere = Shape::Sphere(origin, radius);
    const Vec3 heading = Normalized(direction);
    // An infinite distance times a zero component of the heading would give NaN; the largest float
    // gives 0.
    const Vec3 end = origin + heading * std::min(distance, std::numeric_limits<float>::max());
    // From x = 5 towards -x, with distance 3 and radius 1, this spans x = 1 to 6.
    const Bounds reach{glm::min(origin, end) - radius, glm::max(origin, end) + radius};
    std::optional<CastHit> nearest;
    for (const ColliderProxy* proxy : PhysicsWorld::Current().Near(reach, layers, triggers)) {
        const std::optional<Gap> hit = Sweep(sphere, heading, distance, proxy->shape);
        // On a tie the earlier candidate stays, which is the one with the lower Id by Near's
        // order.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = CastHit{proxy->collider, hit->point, hit->normal, hit->distance};
        }
    }
    return nearest;
}

std::vector<Ref<Collider>> CollidersOn(LayerMask layers, Triggers triggers) {
    // Bounds this wide let everything through, so that only the layers and the trigger choice
    // filter.
    const Vec3 far(std::numeric_limits<float>::max());
    std::vector<Ref<Collider>> found;
    for (const ColliderProxy* proxy : PhysicsWorld::Current().Near({-far, far}, layers, triggers)) {
        found.emplace_back(proxy->collider);
    }
    return found;
}

}  // namespace dralm::Physics
