// The red hero's state machine: gather a drawn number of stones, carry them to a camp, and again.
#pragma once

#include "battle/units/IUnit.h"
#include "frame/states/StateMachine.h"

namespace dralm {

class MilitaryCamp;
class NPCBehavior;
class Stone;

DRALM_ENUM(ENPCState, None, Idle, ToCollect, ToBuild);

struct NPCStateData : StateDataBase {
    explicit NPCStateData(NPCBehavior& npc) : m_npc(npc) {}

    void SetNeedCollectStoneCount();
    bool IsStoneEnough() const;
    /// Whether the hero carries nothing, or too little for every camp that still stands.
    bool IsOutOfStones() const;

    /// Draws one of the camps that the hero can pay.
    void FindMilitaryCampAsTarget();
    bool HasPayableTarget() const;
    /// These two keep a choice that is still good.
    bool SearchStoneFrom(const Vec3& position, float radius);
    bool SearchEnemyFrom(const Vec3& position, float radius);

    ENPCState m_curState = ENPCState::None;
    NPCBehavior& m_npc;
    int m_needCollectStoneCount = 0;
    Ref<Stone> m_collectStone;
    Ref<IUnit> m_attackTarget;
    Ref<MilitaryCamp> m_buildingTarget;
};

class NPCStateBase : public StateBase {
public:
    explicit NPCStateBase(NPCStateData& data) : StateBase(&data), m_stateData(data) {}

protected:
    /// Stands still without a goal or while busy. True on arrival.
    bool WalkTo(const Component* goal);

    NPCStateData& m_stateData;
};

class NPCState_Idle final : public NPCStateBase {
    using NPCStateBase::NPCStateBase;
    void EnterStateInherit() override;
};

class NPCState_ToCollect final : public NPCStateBase {
    using NPCStateBase::NPCStateBase;
    void EnterStateInherit() override;
    void UpdateInherit() override;
};

class NPState_ToBuild final : public NPCStateBase {
    using NPCStateBase::NPCStateBase;
    void EnterStateInherit() override;
    void UpdateInherit() override;
    void ExitStateInherit() override;
};

/// A condition that holds when a question about the state data has that answer.
template <bool (NPCStateData::*Question)() const, bool Answer = true>
class NPCCondition final : public ConditionBase {
public:
    explicit NPCCondition(NPCStateData& data) : ConditionBase(&data), m_stateData(data) {}
    bool ConditionComplete() override { return (m_stateData.*Question)() == Answer; }

private:
    const NPCStateData& m_stateData;
};

using NPCCondition_CanBuild = NPCCondition<&NPCStateData::IsStoneEnough>;
using NPCCondition_NoStone = NPCCondition<&NPCStateData::IsOutOfStones>;
using NPCCondtion_NeedCollect = NPCCondition<&NPCStateData::IsStoneEnough, false>;

/// The machine with all its parts, wired and standing idle.
struct NPCStateMachine {
    explicit NPCStateMachine(NPCBehavior& npc);

    NPCStateData m_npcStateData;
    NPCState_Idle m_npcIdle{m_npcStateData};
    NPCState_ToCollect m_npcToCollect{m_npcStateData};
    NPState_ToBuild m_npcToBuild{m_npcStateData};
    NPCCondition_CanBuild m_canBuild{m_npcStateData};
    NPCCondition_NoStone m_noStone{m_npcStateData};
    StateMgrBase m_npcStateMgr{&m_npcStateData};
};

}  // namespace dralm
