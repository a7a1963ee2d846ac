/*
 * Drives one current state at a time: the machine's Update steps the state, which then tests its
 * conditions and calls ChangeState on the machine that entered it. Null data is logged but does
 * not stop construction.
 */
#include "frame/states/StateMachine.h"

#include "frame/log/Debugger.h"

namespace dralm {

ConditionBase::ConditionBase(StateDataBase* data) : m_stateDataBase(data) {
    if (!data) {
        Debugger::LogError("[vrom]初始化状态机条件失败,StateData为null");
    }
}

StateBase::StateBase(StateDataBase* data) : m_stateDataBase(data) {
    if (!data) {
        Debugger::LogError("[vrom]初始化状态机状态失败,StateData为null");
    }
}

void StateBase::SetConditions(Transitions transitions) {
    if (!transitions.empty()) {
        m_conditionDict = std::move(transitions);
    }
}

void StateBase::EnterState(StateMgrBase* machine) {
    // Stored before the hook, so that EnterStateInherit can already use the machine.
    m_stateMgrBase = machine;
    EnterStateInherit();
}

void StateBase::Update() {
    UpdateInherit();
    for (const auto& [condition, target] : m_conditionDict) {
        if (m_stateMgrBase && condition->ConditionComplete()) {
            m_stateMgrBase->ChangeState(target);
            // Leaving at once keeps it to one transition: this state has been exited, and a second
            // match would exit the new one.
            return;
        }
    }
}

void StateMgrBase::StartState(StateBase* state) {
    m_stateMgrState = EStateMgrState::Playing;
    ChangeState(state);
}

void StateMgrBase::ChangeState(StateBase* nextState) {
    if (m_currentState) {
        m_currentState->ExitState();
    }
    // Set before entering, so that a ChangeState from within the entry hook exits the new state
    // and not the old one again.
    m_currentState = nextState;
    if (nextState) {
        nextState->EnterState(this);
    }
}

void StateMgrBase::Update() {
    if (m_stateMgrState == EStateMgrState::Playing && m_currentState) {
        m_currentState->Update();
    }
}

void StateMgrBase::Stop() {
    m_stateMgrState = EStateMgrState::Stop;
    m_currentState = nullptr;
}

}  // namespace dralm
