/*
 * Creates the game systems, updates them each frame and carries out state switches one after
 * another. A request goes into m_switchQueue, RunQueue takes it out, and SwitchToStateCo compares
 * the old and the new state's paths in the config's tree to find the systems that leave and enter.
 * A switch keeps a fixed order: readiness, leaving, the change event, entering, the late hooks,
 * and then the new current state.
 */
#include "frame/root/GameRoot.h"

#include "engine/platform/App.h"
#include "engine/scene/Operations.h"
#include "frame/log/Debugger.h"

namespace dralm {
namespace {

/// Runs one step of a switch. The format receives the exception and then the name.
template <class Step> void Attempt(const char* format, const std::string& name, Step step) {
    // A failing step is logged and swallowed, so the switch goes on with the next system.
    try {
        step();
    } catch (const std::exception& exception) {
        Debugger::Log(format, exception, name);
        // The plain line is silent unless the log switch is on, and a slip must not go unseen.
        Debugger::LogException(exception);
    }
}

}  // namespace

DRALM_COMPONENT(GameRoot);
DRALM_OPERATION(GameRoot, SwitchToState);

void GameRoot::Describe(Fields& fields) {
    fields("m_configType", m_configType);
    fields("m_firstStateName", m_firstStateName);
    fields("m_fps", m_fps);
}

void GameRoot::SwitchToState(EGameStateType state) {
    GameRoot& root = *Instance();
    // Queued before the start, since RunQueue ends at once on an empty queue.
    root.m_switchQueue.push_back(state);
    // A running RunQueue finds the new entry itself; a second routine would interleave two
    // switches over the same m_oldState.
    if (!root.m_running) {
        root.StartRoutine(root.RunQueue());
    }
}

// Gives the old state until the entering systems have had OnStateChangeFinish; OnPostStateChange
// listeners already get the new one.
EGameStateType GameRoot::CurState() {
    return Existing() ? Existing()->m_oldState : EGameStateType::None;
}

EGameStateType GameRoot::PreState() {
    return Existing() ? Existing()->m_preState : EGameStateType::None;
}

EGameRootCfgType GameRoot::ConfigType() {
    return Existing() ? Existing()->m_configType : EGameRootCfgType::None;
}

bool GameRoot::IsInitialed() {
    return Existing() && Existing()->m_isInitialed;
}

bool GameRoot::HaveSystemRegisted(const std::type_info& type) {
    return Existing() && Existing()->m_systemMap.contains(type);
}

// Matches the exact class of the system, so asking for a base class gives null.
Ref<GameSystem> GameRoot::GetGameSystem(const std::type_info& type) {
    return HaveSystemRegisted(type) ? Existing()->m_systemMap.at(type) : nullptr;
}

// Does not touch the root, so listeners can join before there is one.
GameStateChangeEvent& GameRoot::OnPreStateChange() {
    static PerRun<GameStateChangeEvent> event;
    return *event;
}

GameStateChangeEvent& GameRoot::OnStateChange() {
    static PerRun<GameStateChangeEvent> event;
    return *event;
}

GameStateChangeEvent& GameRoot::OnPostStateChange() {
    static PerRun<GameStateChangeEvent> event;
    return *event;
}

Event<>& GameRoot::OnInitialed() {
    static PerRun<Event<>> event;
    return *event;
}

void GameRoot::OnCreate() {
    (Object().Parent() ? *Object().Parent() : Object()).KeepAcrossLoads();  // with the app object
    // m_game must be set before the root is created, as the next line dereferences it.
    m_config = GameRootCfg::m_game;
    m_systems = m_config->m_initialDelegate(Object());
    for (const Ref<GameSystem>& system : m_systems) {
        const GameSystem& created = *system;
        if (!m_systemMap.emplace(typeid(created), system).second) {
            Debugger::LogError("Same Key in GameSys: " + system->Name());
        }
    }
    // A loop of its own, so that the map is complete before the first SysInitial runs.
    for (const Ref<GameSystem>& system : m_systems) {
        system->SysInitial();
    }
}

void GameRoot::OnFirstRun() {
    App::SetKeepScreenAwake(true);
    App::SetTargetFrameRate(m_fps);
    // None cannot be the target itself: m_oldState starts as None, so the switch would be refused
    // as no change.
    SwitchToState(m_firstStateName == EGameStateType::None ? EGameStateType::Root
                                                           : m_firstStateName);
    // Set before the event, so that a listener asking IsInitialed() gets true.
    m_isInitialed = true;
    OnInitialed().Raise();
}

void GameRoot::OnFrame() {
    for (const Ref<GameSystem>& system : m_systems) {
        try {
            // _EnterFinish sets SysEnabled and _SysLeave clears it. Systems that both states share
            // stay enabled and are updated throughout a switch.
            if (system && system->SysEnabled) {
                system->SysUpdate();
            }
        } catch (const std::exception& exception) {
            Debugger::LogError("Exception in {1}'s SysUpdate: {0}", exception, system->Name());
        }
    }
}

void GameRoot::OnDestroy() {
    for (const Ref<GameSystem>& system : m_systems) {
        if (system) {
            Guarded([&] { system->SysFinalize(); });
        }
    }
}

Routine GameRoot::RunQueue() {
    m_running = true;
    while (!m_switchQueue.empty()) {
        // The state is copied into the routine's parameter, so the pop does not affect it.
        auto change = SwitchToStateCo(m_switchQueue.front());
        m_switchQueue.pop_front();
        try {
            co_await change;
        } catch (const std::exception& exception) {
            // Keeps a failed switch, such as one to a state that the config lacks, from ending the
            // loop with m_running still set, which would block later requests.
            Debugger::LogException(exception);
        }
    }
    m_running = false;
}

Routine GameRoot::SwitchToStateCo(EGameStateType newState) {
    const EGameStateType oldState = m_oldState;
    // Tested when the switch runs, not when it is requested: of two queued requests for Login, the
    // second ends here.
    if (newState == oldState) {
        Debugger::LogWarning("SwitchState oldState == newState: {0}", newState);
        co_return;
    }
    Debugger::Log("Begin: SwitchToStateCo " + EnumName(newState));
    const Path& oldPath = PathOf(oldState);
    const Path& newPath = PathOf(newState);
    Attempt("Exception in OnPreStateChange: {0}", "",
            [&] { OnPreStateChange().RaiseUnguarded(newState, oldState); });

    // Compares node pointers from the root down. If Login and Bag are both children of Root, the
    // paths share Root: Login's systems leave, Bag's enter and Root's stay. From None the path is
    // empty, so nothing leaves.
    const auto [firstLeft, firstEntered] = std::ranges::mismatch(oldPath, newPath);
    std::vector<Step> leaving;
    // Walks backwards, so that the systems of a child node leave before those of its parent;
    // entering goes from the top down.
    for (auto node = oldPath.end(); node != firstLeft;) {
        AppendSystemsOf(**--node, leaving);
    }
    std::vector<Step> entering;
    for (auto node = firstEntered; node != newPath.end(); ++node) {
        AppendSystemsOf(**node, entering);
    }

    // The old systems are still enabled during this wait. An exception from it abandons the switch
    // before any system has left.
    auto ready = MakeReady(entering);
    co_await ready;
    Leave(leaving);
    Attempt("Exception in OnStateChange: {0}", "",
            [&] { OnStateChange().RaiseUnguarded(newState, oldState); });
    auto enter = Enter(entering);
    co_await enter;

    // Comes after the new systems have entered, unlike SysLeave, so it suits cleanup that must
    // wait for them.
    for (const Step& step : leaving) {
        step.system->SysLastLeave();
    }
    for (const Step& step : entering) {
        Attempt("Exception in OnStateChangeFinish: {0}", "",
                [&] { step.system->OnStateChangeFinish(); });
    }
    // The local oldState is still needed below, as m_oldState is overwritten here.
    m_preState = oldState;
    m_oldState = newState;
    Attempt("Exception in OnPostStateChange: {0}", "",
            [&] { OnPostStateChange().RaiseUnguarded(newState, oldState); });
    Debugger::Log("End: SwitchToStateCo " + EnumName(newState));
}

// Systems get ready one at a time, so their waits add up. The list is taken by value because the
// routine must own it across those waits.
Routine GameRoot::MakeReady(std::vector<Step> entering) {
    for (const Step& step : entering) {
        if (step.system->SysNeedReady) {
            Debugger::Log("{0} SysEnter Ready", step.system->Name());
            auto ready = step.system->SysReadyCo();
            co_await ready;
        }
    }
    Debugger::Log("SysEnter SysReadyFinish");
}

void GameRoot::Leave(const std::vector<Step>& leaving) {
    for (const Step& step : leaving) {
        Debugger::Log("Leave System {0}", step.system->Name());
        Attempt("Exception in {1}'s SysLeave: {0}", step.system->Name(),
                [&] { step.system->_SysLeave(); });
    }
    Debugger::Log("Leave System Finish");
}

Routine GameRoot::Enter(std::vector<Step> entering) {
    Debugger::Log("Start EnterSystem");
    // A pass of its own, so that EnableInState() is right for all entering systems when the first
    // SysEnter runs.
    for (const Step& step : entering) {
        step.system->SetEnableInState(step.state);
    }
    for (const Step& step : entering) {
        Debugger::Log("{0} SysEnter Start", step.system->Name());
        // Stays false when SysEnter throws: SysEnterCo is then skipped, but the system is still
        // enabled below.
        bool takesTime = false;
        Attempt("Exception in {1}'s SysEnter: {0}", step.system->Name(),
                [&] { takesTime = step.system->_SysEnter(); });
        if (takesTime) {
            auto entry = step.system->SysEnterCo();
            co_await entry;
        }
        // Enables the system at once, so it can be updated while a later one is still in
        // SysEnterCo.
        step.system->_EnterFinish();
    }
}

// The reference points into the config's map, which does not change after construction, so it
// holds across the waits of a switch.
const GameRoot::Path& GameRoot::PathOf(EGameStateType state) const {
    const auto found = m_config->m_stateMap.find(state);
    if (found == m_config->m_stateMap.end()) {
        throw std::logic_error(Format("Config don't contains {0}", state));
    }
    return found->second;
}

void GameRoot::AppendSystemsOf(const GameState& node, std::vector<Step>& steps) const {
    for (const std::type_info* type : node.m_systems) {
        if (!m_systemMap.contains(*type)) {
            throw std::logic_error(Format("SystemMap.ContainsKey({0}) == false", TypeName(*type)));
        }
        // Records the node that lists the system, not the target state: on a first switch to a
        // child of Root, Root's systems get Root.
        steps.push_back({m_systemMap.at(*type), node.m_stateType});
    }
}

}  // namespace dralm
