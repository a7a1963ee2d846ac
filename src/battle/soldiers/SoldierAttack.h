#pragma once

#include <optional>

#include "battle/soldiers/TimedAction.h"
#include "battle/units/Quarry.h"
#include "engine/scene/Layers.h"

namespace dralm {

struct AttackData {
    float m_damage = 0;
    float m_attackRange = 0;
    float m_attackCD = 0;     // seconds from the start of one attack to the next
    float m_attackSpeed = 1;  // of the animation

    void Describe(Fields& fields);
};

/// The close attack of a soldier, and the base of the other kinds. With an animator the blow lands
/// at the animation event "Attack", without one at once.
class SoldierAttack : public Component {
public:
    void Describe(Fields& fields) override;

    void SetOwner(Ref<UnitMono> owner) { m_owner = owner; }
    void SetAttackData(const AttackData& data) { m_attackData = data; }
    void SetAttackSpeed(float speed);
    /// As TimedAction::State; unavailable without attack data.
    int GetAttackState() const;

    virtual void ResetState();
    virtual void Execute(Ref<UnitMono> target);
    virtual bool CheckTargetInAttackRange(Ref<UnitMono> target) const;
    virtual void CreateEffect();
    void MakeDamage(UnitMono& target);

    std::optional<AttackData> m_attackData;

protected:
    void OnCreate() override;
    void OnFrame() override { m_action.CoolDown(); }
    void OnLateFrame() override { m_action.WatchAnimation(); }

    LayerMask m_attackLayer;
    Ref<UnitMono> m_owner;
    Quarry m_target;

private:
    void OnAttackAnimDone();
    void PlayAttackAudio() const;

    TimedAction m_action{"Attack"};
};

}  // namespace dralm
