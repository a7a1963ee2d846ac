#pragma once

#include <vector>

#include "battle/navigation/demo/DestinationAgent.h"
#include "frame/root/Singleton.h"

namespace dralm {

/// Knows every building that walkers can gather around.
class FindPathManager final : public MonoSingleton<FindPathManager> {
public:
    void AddDestinationAgent(Ref<DestinationAgent> agent);
    void RemoveDestinationAgent(Ref<DestinationAgent> agent) {
        std::erase(m_allDestination, agent);
    }

    /// The nearest free point of the nearest building that has one.
    Destination GetNearestDestination(const Vec3& position) const;

private:
    std::vector<Ref<DestinationAgent>> SortingAgentsWithFrom(const Vec3& from) const;

    std::vector<Ref<DestinationAgent>> m_allDestination;
};

}  // namespace dralm
