/*
 * Gives units their reach test, their camp and their anchor points.
 */
#include "battle/units/UnitMono.h"

#include "engine/navigation/NavAgent.h"

namespace dralm {

void UnitMono::Describe(Fields& fields) {
    fields("m_alignment", m_alignment);
    fields("m_health", m_health);
    fields("m_node", m_node);
    fields("m_radius", m_radius);
}

bool UnitMono::IsInRange(const Vec3& fromPos, float distance) const {
    // A unit 5 away with a radius of 1 is just in range at a distance of 4.
    return distance >= glm::distance(fromPos, Position()) - m_radius;
}

void UnitMono::SetAlignment(EAlignment alignment) {
    m_alignment = alignment;
    // Units of one side make way for each other; enemies that meet stand and fight.
    if (const Ref<NavAgent> agent = GetComponent<NavAgent>()) {
        agent->SetTeam(static_cast<int>(alignment));
    }
}

void UnitMono::OnCreate() {
    if (!m_node) {
        m_node = GetComponentInChildren<Node>();
    }
    // Passes the alignment read from the fields on to the agent, which has not heard of it yet.
    SetAlignment(m_alignment);
}

Ref<Transform> UnitMono::Anchor(Ref<Transform> Node::*anchor) const {
    // Either the whole Node or just this one point may be missing.
    if (m_node && (*m_node).*anchor) {
        return (*m_node).*anchor;
    }
    return &GetTransform();
}

}  // namespace dralm
