// A state machine driven by conditions. Its owner keeps the data, states and conditions alive for
// as long as the machine; they point at each other without owning.
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"

namespace dralm {

class StateMgrBase;

/// Base of what a machine, its states and its conditions share.
struct StateDataBase {
    virtual ~StateDataBase() = default;
};

class ConditionBase {
public:
    explicit ConditionBase(StateDataBase* data);
    virtual ~ConditionBase() = default;

    /// True when the transition should be taken.
    virtual bool ConditionComplete() = 0;

protected:
    StateDataBase* m_stateDataBase;
};

class StateBase {
public:
    /// Tested in order; the first condition that holds leads to its state.
    using Transitions = OrderedMap<ConditionBase*, StateBase*>;

    explicit StateBase(StateDataBase* data);
    virtual ~StateBase() = default;

    /// An empty table changes nothing.
    void SetConditions(Transitions transitions);

    void EnterState(StateMgrBase* machine);
    /// The state's own step, then at most one transition.
    void Update();
    void ExitState() { ExitStateInherit(); }

protected:
    virtual void EnterStateInherit() {}
    virtual void UpdateInherit() {}
    virtual void ExitStateInherit() {}

    Transitions m_conditionDict;
    StateMgrBase* m_stateMgrBase = nullptr;
    StateDataBase* m_stateDataBase;
};

class StateMgrBase {
public:
    DRALM_MEMBER_ENUM(EStateMgrState, Playing = 0, Stop = 1);

    explicit StateMgrBase(StateDataBase* data) : m_stateDataBase(data) {}
    virtual ~StateMgrBase() = default;

    void StartState(StateBase* state);
    /// Works while stopped too. Changing to the current state leaves it and enters it again.
    void ChangeState(StateBase* nextState);
    void Update();
    /// Forgets the current state without leaving it.
    void Stop();

    StateBase* m_currentState = nullptr;
    StateDataBase* m_stateDataBase;
    EStateMgrState m_stateMgrState = EStateMgrState::Stop;
};

}  // namespace dralm
