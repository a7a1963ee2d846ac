#pragma once

namespace dralm {

class Fields;

/// The life points of a unit.
class Health {
public:
    void Describe(Fields& fields);

    float MaxHp() const { return m_maxHp; }
    /// Leaves the current life as it is.
    void SetMaxHP(float maxHp) { m_maxHp = maxHp; }
    float HP() const { return m_hp; }
    /// Clamped to the range from 0 to the maximum.
    void SetHP(float hp);
    bool IsAlive() const { return m_hp > 0; }

    /// False when there was no life left to take.
    bool TakeDamage(float damage);

    /// Units are revived in place; this tells one life of a unit from its next.
    int DeathCount() const { return m_deathCount; }

private:
    float m_maxHp = 0;
    float m_hp = 0;
    int m_deathCount = 0;
};

}  // namespace dralm
