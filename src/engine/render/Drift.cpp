/*
 * Works out the pose afresh each frame from the rest pose, read once in OnCreate, and the seconds
 * gathered since. Errors therefore don't pile up, but whatever else sets the local position or
 * rotation is overwritten at the next frame.
 */
#include "engine/render/Drift.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(Drift);

void Drift::Describe(Fields& fields) {
    fields("spin", m_spin);
    fields("bob", m_bob);
    fields("rock", m_rock);
    fields("period", m_period);
}

void Drift::OnCreate() {
    m_restPosition = GetTransform().LocalPosition();
    m_restRotation = GetTransform().LocalRotation();
}

void Drift::OnFrame() {
    m_seconds += Time::Delta();
    const float swing = std::sin(m_seconds / m_period * 2 * Pi);
    GetTransform().SetLocalPosition(m_restPosition + m_bob * swing);
    GetTransform().SetLocalRotation(m_restRotation *
                                    FromEuler(m_spin * m_seconds + m_rock * swing));
}

}  // namespace dralm
