#pragma once

#include "battle/units/Health.h"
#include "battle/units/IUnit.h"
#include "battle/units/Node.h"

namespace dralm {

/// Base of everything that can be hit: heroes, soldiers, monsters and buildings.
class UnitMono : public IUnit {
public:
    void Describe(Fields& fields) override;

    EAlignment Alignment() const final { return m_alignment; }
    void SetAlignment(EAlignment alignment);
    Ref<Transform> AttackPoint() const final { return GetHitNode(); }
    Vec3 Forward() const final { return GetTransform().Forward(); }
    Vec3 Position() const final { return GetTransform().Position(); }
    float Radius() const final { return m_radius; }
    bool IsAlive() const final { return m_health.IsAlive(); }
    void TakeDamage(float damage) override { m_health.TakeDamage(damage); }

    // The unit's own transform stands in for an anchor that it lacks.
    Ref<Transform> GetTopNode() const { return Anchor(&Node::m_top); }
    Ref<Transform> GetHitNode() const { return Anchor(&Node::m_hit); }
    Ref<Transform> GetBackNode() const { return Anchor(&Node::m_back); }

    /// Whether the unit's surface lies within that distance of the point.
    bool IsInRange(const Vec3& fromPos, float distance) const;

    /// Plays the effect that a close blow from that point has on this kind of unit.
    virtual void ShowHitFrom(const Vec3& /*attackerPosition*/) {}

    Health m_health;
    Ref<Node> m_node;

protected:
    void OnCreate() override;

    EAlignment m_alignment = EAlignment::Neutral;
    float m_radius = 0;

private:
    Ref<Transform> Anchor(Ref<Transform> Node::*anchor) const;
};

inline bool IsLiving(const Ref<IUnit>& unit) {
    return unit && unit->IsAlive();
}

}  // namespace dralm
