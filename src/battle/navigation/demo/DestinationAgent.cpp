/*
 * Lays out standing points around an object and hands out those without a visitor. On its first
 * run an agent makes its points if it has none, then registers with FindPathManager;
 * RemoveDestination undoes the registration and switches the object off. A point counts as taken
 * from SetVistor with a walker until SetVistor with an empty one.
 */
#include "battle/navigation/demo/DestinationAgent.h"

#include <algorithm>

#include "battle/navigation/demo/FindPathManager.h"
#include "battle/navigation/demo/MoveAgent.h"
#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(DestinationAgent_Circle);
DRALM_COMPONENT(DestinationAgent_Rect);

void DestinationData::SetVistor(Ref<MoveAgent> walker) {
    m_moveAgent = walker;
    m_hasVistor = static_cast<bool>(walker);
}

void DestinationAgent::OnFirstRun() {
    // Content gives only the shape, not its points.
    if (m_destinationDatas.empty()) {
        UpdateShape();
    }
    FindPathManager::Instance()->AddDestinationAgent(this);
}

void DestinationAgent::SetPoints(const std::vector<Vec3>& positions) {
    // Old points leave the list but live on while a walker shares them; the new ones all start
    // free.
    m_destinationDatas.clear();
    for (const Vec3& position : positions) {
        m_destinationDatas.push_back(std::make_shared<DestinationData>());
        m_destinationDatas.back()->m_position = position;
    }
}

Destination DestinationAgent::GetFreeDestination() const {
    const auto found = std::ranges::find(m_destinationDatas, false, &DestinationData::m_hasVistor);
    return found == m_destinationDatas.end() ? nullptr : *found;
}

Destination DestinationAgent::GetNearestDestination(const Vec3& position) const {
    Destination nearest;
    for (const Destination& point : m_destinationDatas) {
        // The strict comparison keeps the earlier of two equally near points. The result stays
        // null when all are taken.
        if (!point->m_hasVistor &&
            (!nearest || point->GetDistanceFrom(position) < nearest->GetDistanceFrom(position))) {
            nearest = point;
        }
    }
    return nearest;
}

void DestinationAgent::RemoveDestination() {
    FindPathManager::Instance()->RemoveDestinationAgent(this);
    Object().SetActive(false);
}

void DestinationAgent_Circle::Describe(Fields& fields) {
    fields("m_radius", m_radius);
    fields("m_delta", m_delta);
}

void DestinationAgent_Circle::UpdateShape() {
    SetPoints(CommonHelper::GetCirclePointsAroundPos(GetTransform().Position(), m_radius, m_delta,
                                                     false));
}

void DestinationAgent_Rect::Describe(Fields& fields) {
    fields("m_size", m_size);
    fields("m_delta", m_delta);
}

void DestinationAgent_Rect::UpdateShape() {
    const Vec3 center = GetTransform().Position();
    const Vec2 half = m_size / 2.0f;
    std::vector<Vec3> points;
    // A step of zero would never end the loops; without a positive one the list becomes empty.
    if (m_delta > 0) {
        // Two sides per loop: a size of 2 by 2 with a step of 0.5 gives x from -1 to 1 in 5 steps,
        // so 10 points here and 10 below, the corners being in both.
        for (float x = -half.x; x <= half.x; x += m_delta) {
            points.push_back(center + Vec3(x, 0, half.y));
            points.push_back(center + Vec3(x, 0, -half.y));
        }
        for (float z = -half.y; z <= half.y; z += m_delta) {
            points.push_back(center + Vec3(half.x, 0, z));
            points.push_back(center + Vec3(-half.x, 0, z));
        }
    }
    SetPoints(points);
}

}  // namespace dralm
