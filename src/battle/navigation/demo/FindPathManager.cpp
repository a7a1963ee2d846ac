/*
 * Answers a walker's question where to go, from a list of buildings that AddDestinationAgent keeps
 * free of duplicates. A query copies the list, orders the copy by distance and asks the buildings
 * in turn until one has room, so the registered list stays untouched.
 */
#include "battle/navigation/demo/FindPathManager.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace dralm {

namespace {

/// Whether the first is the nearer one.
bool AgentDistaneCompare(const DestinationAgent& first, const DestinationAgent& second,
                         const Vec3& from) {
    return glm::distance(from, first.GetTransform().Position()) <
           glm::distance(from, second.GetTransform().Position());
}

}  // namespace

DRALM_COMPONENT(FindPathManager);

void FindPathManager::AddDestinationAgent(Ref<DestinationAgent> agent) {
    if (std::ranges::count(m_allDestination, agent) == 0) {
        m_allDestination.push_back(agent);
    }
}

Destination FindPathManager::GetNearestDestination(const Vec3& position) const {
    // A full building is passed over even if it is the nearest: with buildings at 3, 7 and 9 and
    // the first one full, the one at 7 answers.
    for (const Ref<DestinationAgent>& agent : SortingAgentsWithFrom(position)) {
        if (agent->HasFreePoint()) {
            return agent->GetNearestDestination(position);
        }
    }
    return nullptr;
}

std::vector<Ref<DestinationAgent>> FindPathManager::SortingAgentsWithFrom(const Vec3& from) const {
    std::vector<Ref<DestinationAgent>> agents = m_allDestination;
    // Must come before the sort, whose comparison dereferences the entries.
    std::erase(agents, Ref<DestinationAgent>());  // those of scenes that are gone
    std::ranges::stable_sort(agents, [&from](const auto& first, const auto& second) {
        return AgentDistaneCompare(*first, *second, from);
    });
    return agents;
}

}  // namespace dralm
