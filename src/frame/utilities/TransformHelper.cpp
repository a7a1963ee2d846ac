#include "frame/utilities/TransformHelper.h"

#include "engine/physics/Physics.h"

namespace dralm::TransformHelper {

Ref<Transform> FindChildWithName(Ref<Transform> TF, std::string_view name) {
    for (const SceneObject* object : TF->Object().SelfAndDescendants()) {
        if (object->Name() == name) {
            return &object->GetTransform();
        }
    }
    return {};
}

std::vector<Ref<Transform>> CalculateAroundObject(Ref<Transform> TF, float distance, float angle,
                                                  const std::vector<std::string>& targetTags) {
    std::vector<Ref<Transform>> found;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(TF->Position(), distance)) {
        const Vec3 offset = collider->GetTransform().Position() - TF->Position();
        if (glm::length(offset) <= distance && AngleBetween(TF->Forward(), offset) < angle * 0.5f) {
            found.insert(found.end(), std::ranges::count(targetTags, collider->Object().Tag()),
                         &collider->GetTransform());
        }
    }
    return found;
}

Ref<Transform> GetMinDistance(Ref<Transform> TF, const std::vector<Ref<Transform>>& targets) {
    const auto nearest = std::ranges::min_element(targets, {}, [&](const Ref<Transform>& target) {
        return glm::distance(target->Position(), TF->Position());
    });
    return nearest == targets.end() ? nullptr : *nearest;
}

}  // namespace dralm::TransformHelper
