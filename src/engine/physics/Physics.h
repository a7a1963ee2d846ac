// Questions about the colliders of the loaded scenes. They see every move made before the call.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace dralm {

enum class Triggers { Include, Ignore };

struct CastHit {
    Ref<Collider> collider;
    Vec3 point;  // on the collider's surface
    Vec3 normal;
    float distance = 0;  // that the ray or the sphere's centre travelled
};

namespace Physics {

// Overlaps list the colliders in the order in which they were made.
std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfSize,
                                      const Quat& rotation, LayerMask layers = LayerMask::All(),
                                      Triggers triggers = Triggers::Include);
std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius,
                                         LayerMask layers = LayerMask::All(),
                                         Triggers triggers = Triggers::Include);
/// `from` and `to` are the centres of the capsule's two caps.
std::vector<Ref<Collider>> OverlapCapsule(const Vec3& from, const Vec3& to, float radius,
                                          LayerMask layers = LayerMask::All(),
                                          Triggers triggers = Triggers::Include);

// Casts give the nearest hit, and pass over the colliders that they start in.
std::optional<CastHit> Raycast(const Vec3& origin, const Vec3& direction, float distance,
                               LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Include);
std::optional<CastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                  float distance, LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Include);

/// Every running collider on those layers, in the order in which they were made.
std::vector<Ref<Collider>> CollidersOn(LayerMask layers, Triggers triggers = Triggers::Include);

}  // namespace Physics
}  // namespace dralm
