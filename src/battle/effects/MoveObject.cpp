/*
 * Moves an object along its own forward direction, frame by frame, from the first run on.
 */
#include "battle/effects/MoveObject.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(MoveObject);

void MoveObject::Describe(Fields& fields) {
    fields("m_moveTime", m_moveTime);
    fields("m_moveDistance", m_moveDistance);
}

void MoveObject::StartMove() {
    // Time and distance only set the speed: 10 units in 1.5 s gives about 6.67 per second, and the
    // motion goes on beyond that distance.
    m_speed = m_moveDistance / m_moveTime;
    m_isMoving = true;
}

void MoveObject::OnFrame() {
    if (m_isMoving) {
        Transform& transform = GetTransform();
        transform.SetPosition(transform.Position() +
                              transform.Forward() * (m_speed * Time::Delta()));
    }
}

}  // namespace dralm
