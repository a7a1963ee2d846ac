// The states of a soldier, the conditions that lead from one to the next, and their wiring.
#pragma once

#include "battle/units/UnitMono.h"
#include "frame/states/StateMachine.h"

namespace dralm {

class Soldier;

DRALM_ENUM(ESoldierState, Idle, Search, Move, Attack, Death);

// One instance is shared by reference among the states and conditions of a machine, so a target
// stored in it by one of them is what the others act on.
struct SoldierStateData final : StateDataBase {
    explicit SoldierStateData(Soldier& soldier) : m_soldier(soldier) {}

    /// Forgets a target that has died.
    bool HasTarget();
    /// The soldier's own position without a living target.
    Vec3 GetTargetPosition() const;
    void SearchTarget();

    // Not owned: the soldier must outlive this data and the machine that holds it.
    Soldier& m_soldier;
    ESoldierState m_soldierState = ESoldierState::Idle;
    // Can be empty. HasTarget is not const because it clears this reference once the target is
    // dead.
    Ref<UnitMono> m_attackTarget;
};

class SoldierStateBase : public StateBase {
public:
    // The data goes to the base by pointer and is also kept here as a typed reference, so derived
    // states reach the target and the soldier without a cast.
    explicit SoldierStateBase(SoldierStateData& data)
        : StateBase(&data), m_stateData(data), m_soldier(data.m_soldier) {}

protected:
    SoldierStateData& m_stateData;
    Soldier& m_soldier;
};

class SoldierIdleState final : public SoldierStateBase {
    using SoldierStateBase::SoldierStateBase;
    void EnterStateInherit() override;
};

class SoldierSearchState final : public SoldierStateBase {
    using SoldierStateBase::SoldierStateBase;
    void EnterStateInherit() override;
    void UpdateInherit() override;
};

/// Keeps searching on the way, so a nearer enemy draws the soldier off.
class SoldierMoveState final : public SoldierStateBase {
    using SoldierStateBase::SoldierStateBase;
    void EnterStateInherit() override;
    void UpdateInherit() override;
    // The only state here with work to do on leaving.
    void ExitStateInherit() override;
};

/// Stays with its target until that dies or gets out of range.
class SoldierAttackState final : public SoldierStateBase {
    using SoldierStateBase::SoldierStateBase;
    void EnterStateInherit() override;
    void UpdateInherit() override;
};

class SoldierDeathState final : public SoldierStateBase {
    using SoldierStateBase::SoldierStateBase;
    void EnterStateInherit() override;
};

class SoldierStateConditions : public ConditionBase {
public:
    explicit SoldierStateConditions(SoldierStateData& data)
        : ConditionBase(&data), m_stateData(data) {}

    // A derived condition that does not override this never completes.
    bool ConditionComplete() override { return false; }

protected:
    SoldierStateData& m_stateData;
};

class SoldierCanMove final : public SoldierStateConditions {
    using SoldierStateConditions::SoldierStateConditions;
    bool ConditionComplete() override;
};

class SoldierCanAttack final : public SoldierStateConditions {
    using SoldierStateConditions::SoldierStateConditions;
    bool ConditionComplete() override;
};

class SoldierFollowTarget final : public SoldierStateConditions {
    using SoldierStateConditions::SoldierStateConditions;
    bool ConditionComplete() override;
};

class SoldierLostTarget final : public SoldierStateConditions {
    using SoldierStateConditions::SoldierStateConditions;
    bool ConditionComplete() override;
};

/// One soldier's machine with everything that it points at.
class SoldierStateMachine {
public:
    explicit SoldierStateMachine(Soldier& soldier);
    // Copied states and conditions would still refer to the data of the source machine, so copying
    // is ruled out.
    SoldierStateMachine(const SoldierStateMachine&) = delete;

    SoldierStateData& Data() { return m_stateData; }
    void ChangeState(ESoldierState state);
    void Update() { m_stateMgr.Update(); }

private:
    // Must stay the first member: the manager, states and conditions below take its address or a
    // reference while they are constructed, and members are built in declaration order and
    // destroyed in reverse.
    SoldierStateData m_stateData;
    StateMgrBase m_stateMgr{&m_stateData};

    SoldierIdleState m_idleState{m_stateData};
    SoldierSearchState m_searchState{m_stateData};
    SoldierMoveState m_moveState{m_stateData};
    SoldierAttackState m_attackState{m_stateData};
    SoldierDeathState m_deathState{m_stateData};

    // Held as members, like the states, so that their addresses stay fixed for the life of the
    // machine.
    SoldierCanMove m_canMove{m_stateData};
    SoldierCanAttack m_canAttack{m_stateData};
    SoldierFollowTarget m_followTarget{m_stateData};
    SoldierLostTarget m_lostTarget{m_stateData};
};

}  // namespace dralm
