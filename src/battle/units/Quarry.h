#pragma once

#include "battle/units/UnitMono.h"

namespace dralm {

/// The target of an arrow, a blow or a spell that takes time to land. Units are revived in place,
/// so it is the life that the unit had when it was aimed at, not the unit, that is being hunted.
class Quarry {
public:
    Quarry() = default;
    explicit Quarry(Ref<UnitMono> unit)
        : m_unit(unit), m_deathCount(unit ? unit->m_health.DeathCount() : 0) {}

    /// In whatever life it is now.
    Ref<UnitMono> Unit() const { return m_unit; }
    bool IsAlive() const { return IsLiving(m_unit) && !HasDied(); }
    /// It has died and is back, somewhere else.
    bool IsRevived() const { return IsLiving(m_unit) && HasDied(); }

private:
    bool HasDied() const { return m_unit->m_health.DeathCount() != m_deathCount; }

    Ref<UnitMono> m_unit;
    int m_deathCount = 0;
};

}  // namespace dralm
