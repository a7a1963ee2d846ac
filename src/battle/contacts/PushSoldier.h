#pragma once

#include "engine/physics/ContactListener.h"

namespace dralm {

class UnitMono;

/// Shoves away the red soldiers and heroes that its object runs into.
class PushSoldier final : public Component, public ContactListener {
public:
    void Describe(Fields& fields) override { fields("m_force", m_force); }
    void OnCollisionEnter(const Collision& collision) override;

    /// The further the unit's centre is, the harder the push.
    void PushOtherUnit(Ref<UnitMono> unit) const;

private:
    float m_force = 10;
};

}  // namespace dralm
