/*
 * Computes a start speed once in Play, then places the object each frame from the elapsed time
 * alone rather than step by step, so uneven frames do not change the path.
 */
#include "battle/stones/ParabolicMove.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(ParabolicMove);

void ParabolicMove::Describe(Fields& fields) {
    fields("m_moveTime", m_moveTime);
    fields("m_fly_g", m_fly_g);
    fields("m_fly_drag", m_fly_drag);
}

void ParabolicMove::Play(const Vec3& targetPos, bool isLocal) {
    m_time = 0;
    m_isLocal = isLocal;
    m_fromPos = isLocal ? GetTransform().LocalPosition() : GetTransform().Position();
    if (m_moveTime > 0) {
        m_speed = GetStartSpeed(m_moveTime, m_fromPos, targetPos);
    } else {
        // Avoids a division by zero: the time stays clamped at 0, so the next frame puts the
        // object on the target and ends the flight.
        m_fromPos = targetPos;
    }
    m_isFlying = true;
    m_onFlyStart();
}

Vec3 ParabolicMove::GetStartSpeed(float totalTime, const Vec3& pointA, const Vec3& pointB) const {
    // Without drag this cancels the fall over the whole flight: gravity -25 and 2 seconds give 25
    // upwards, which adds 50 while the fall takes 50.
    const Vec3 lift(0, -0.5f * m_fly_g * totalTime, 0);
    return ((pointB - pointA) / totalTime + lift) * (1 - m_fly_drag);
}

void ParabolicMove::OnFrame() {
    if (!m_isFlying) {
        return;
    }
    m_time = std::max(0.0f, std::min(m_time + Time::Delta(), m_moveTime));
    const Vec3 fall(0, 0.5f * m_fly_g * m_time * m_time, 0);
    const Vec3 position = m_fromPos + m_speed * m_time + fall;
    if (m_isLocal) {
        GetTransform().SetLocalPosition(position);
    } else {
        GetTransform().SetPosition(position);
    }
    if (m_time >= m_moveTime) {
        // Cleared before the callback, which may then call Play again.
        m_isFlying = false;
        m_onFlyDone();
    }
}

}  // namespace dralm
