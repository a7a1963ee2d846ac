/*
 * Damage lands through SetHP, which clamps the life and counts a death only on the step from above
 * zero to zero.
 */
#include "battle/units/Health.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace dralm {

void Health::Describe(Fields& fields) {
    fields("m_maxHp", m_maxHp);
    fields("m_hp", m_hp);
}

void Health::SetHP(float hp) {
    const bool wasAlive = IsAlive();
    m_hp = std::max(0.0f, std::min(hp, m_maxHp));
    if (wasAlive && !IsAlive()) {
        ++m_deathCount;
    }
}

bool Health::TakeDamage(float damage) {
    if (!IsAlive()) {
        return false;
    }
    // With 10 left, damage of 25 stores 0.
    SetHP(m_hp - damage);
    return true;
}

}  // namespace dralm
