/*
 * Measures distances between rounded boxes with Bullet's GJK and EPA solvers. ShallowGap measures
 * between the inner boxes and subtracts the radii, which also covers overlaps no deeper than the
 * rounding. Only when the boxes themselves overlap does GapBetween turn to the penetration solver.
 * Touching can skip that second stage, and Sweep repeats the first one to step a shape towards its
 * target.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/LibraryTime.h"

namespace dralm {
namespace {

btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A Shape as Bullet's solvers see it: the box is the core and the radius its margin.
class RoundedBox final : public btConvexInternalShape {
public:
    // Bullet's quaternion takes w last, whereas Quat's constructor takes it first.
    explicit RoundedBox(const Shape& shape)
        : pose({shape.rotation.x, shape.rotation.y, shape.rotation.z, shape.rotation.w},
               ToBullet(shape.center)) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_implicitShapeDimensions = ToBullet(shape.halfSize);
        m_collisionMargin = shape.radius;
    }

    // Gives the corner furthest along the direction. For a zero component both sides are equally
    // far, and the positive one is taken.
    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        const btVector3& half = m_implicitShapeDimensions;
        return {direction.x() < 0 ? -half.x() : half.x(), direction.y() < 0 ? -half.y() : half.y(),
                direction.z() < 0 ? -half.z() : half.z()};
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions,
                                                           btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) {
            vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
        }
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "RoundedBox"; }

    btTransform pose;
};

/// Nothing when the cores themselves overlap.
std::optional<Gap> ShallowGap(const Shape& first, const Shape& second) {
    const LibraryTime::Scope timed;
    const RoundedBox a(first);
    const RoundedBox b(second);
    btGjkEpaSolver2::sResults results;
    if (!btGjkEpaSolver2::Distance(&a, a.pose, &b, b.pose, {1, 0, 0}, results)) {
        return std::nullopt;
    }
    const Vec3 normal = Normalized(FromBullet(results.witnesses[0] - results.witnesses[1]));
    // Spheres of radius 1 with centres 3 apart give 3 - 1 - 1 = 1, and 1.5 apart give -0.5. The
    // point moves from the second core out to its rounded surface.
    return Gap{results.distance - first.radius - second.radius,
               FromBullet(results.witnesses[1]) + normal * second.radius, normal};
}

}  // namespace

Vec3 Bounds::ClosestPoint(const Vec3& point) const {
    return glm::clamp(point, min, max);
}

Shape Shape::Box(const Vec3& center, const Vec3& halfSize, const Quat& rotation) {
    // GetBounds and InnerRadius count on half sizes that are not negative.
    return {center, rotation, glm::abs(halfSize), 0};
}

Shape Shape::Sphere(const Vec3& center, float radius) {
    return {center, Quat(), Vec3(), std::abs(radius)};
}

Shape Shape::Capsule(const Vec3& from, const Vec3& to, float radius) {
    const Vec3 axis = Normalized(to - from);
    // Equal ends leave no axis to turn towards, so the rotation stays neutral and the capsule
    // becomes a sphere. Ends at z = 0 and z = 4 give a centre at z = 2 and a half length of 2,
    // with the y axis turned onto z.
    const btQuaternion turn =
        axis == Vec3() ? btQuaternion::getIdentity() : shortestArcQuat({0, 1, 0}, ToBullet(axis));
    return {(from + to) * 0.5f, Quat(turn.w(), turn.x(), turn.y(), turn.z()),
            Vec3(0, glm::distance(from, to) / 2, 0), std::abs(radius)};
}

Bounds Shape::GetBounds() const {
    Vec3 reach(radius);
    // Adds up what each turned half axis reaches along the world's axes. A box with half sizes of
    // 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along x.
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        if (const float half = glm::dot(halfSize, axis); half > 0) {
            reach += glm::abs(rotation * axis) * half;
        }
    }
    return {center - reach, center + reach};
}

float Shape::InnerRadius() const {
    return radius + std::min({halfSize.x, halfSize.y, halfSize.z});
}

Gap GapBetween(const Shape& first, const Shape& second) {
    if (const std::optional<Gap> gap = ShallowGap(first, second)) {
        return *gap;
    }
    const LibraryTime::Scope timed;
    const RoundedBox a(first);
    const RoundedBox b(second);
    btGjkEpaSolver2::sResults results;
    // Unlike the first stage, this one counts the margins itself, so no radius is subtracted.
    if (!btGjkEpaSolver2::Penetration(&a, a.pose, &b, b.pose, {1, 0, 0}, results)) {
        // Without an answer from the solver the shapes count as just touching. RigidBody pushes
        // only for distances below zero, so it leaves such a pair alone.
        return {0, first.center, Normalized(first.center - second.center)};
    }
    // In an overlap the first shape's witness lies inside the second, so the subtraction is
    // reversed to keep the normal pointing towards the first.
    return {results.distance, FromBullet(results.witnesses[1]),
            Normalized(FromBullet(results.witnesses[1] - results.witnesses[0]))};
}

bool Touching(const Shape& first, const Shape& second, float slack) {
    const std::optional<Gap> gap = ShallowGap(first, second);
    return !gap || gap->distance <= slack;
}

std::optional<Gap> Sweep(Shape moving, const Vec3& direction, float distance, const Shape& target) {
    // Towards a curved surface the steps shrink without quite arriving, so this near counts as a
    // hit. Using up the steps counts as a miss.
    constexpr float Precision = 0.002f;
    constexpr int MostSteps = 32;
    std::optional<Gap> gap = ShallowGap(moving, target);
    if (!gap || gap->distance <= 0) {
        return std::nullopt;
    }
    // Each step goes up to the plane that separates the two, so it never passes the target.
    const Vec3 start = moving.center;
    float travelled = 0;
    for (int step = 0; step < MostSteps; ++step) {
        // How much the gap closes per unit travelled. With a gap of 1 and an approach of 0.5 the
        // step is 2 long; zero or less means that the shape never gets nearer.
        const float approach = -glm::dot(direction, gap->normal);
        if (approach <= 0 || travelled + gap->distance / approach > distance) {
            return std::nullopt;
        }
        travelled += gap->distance / approach;
        moving.center = start + direction * travelled;
        // At contact the witnesses nearly coincide and their difference gives no reliable
        // direction, so the normal from before the step is returned.
        const Vec3 normal = gap->normal;
        gap = ShallowGap(moving, target);
        if (!gap || gap->distance <= Precision) {
            return Gap{travelled, gap ? gap->point : moving.center, normal};
        }
    }
    return std::nullopt;
}

}  // namespace dralm
