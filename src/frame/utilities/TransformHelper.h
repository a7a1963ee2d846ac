// Searches among the nodes of a scene.
#pragma once

#include "engine/scene/Transform.h"

namespace dralm::TransformHelper {

/// The node itself or the first below it, depth first, shown or hidden.
Ref<Transform> FindChildWithName(Ref<Transform> TF, std::string_view name);
/// The colliders' nodes with one of the tags within a cone of that whole angle ahead of the node.
std::vector<Ref<Transform>> CalculateAroundObject(Ref<Transform> TF, float distance, float angle,
                                                  const std::vector<std::string>& targetTags);
/// The nearest target; the earlier one on a tie.
Ref<Transform> GetMinDistance(Ref<Transform> TF, const std::vector<Ref<Transform>>& targets);

}  // namespace dralm::TransformHelper
