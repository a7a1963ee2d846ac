#pragma once

#include <deque>
#include <map>
#include <typeindex>

#include "frame/root/GameRootCfg.h"
#include "frame/root/Singleton.h"

namespace dralm {

/// Listeners receive the new state and then the old one.
using GameStateChangeEvent = Event<EGameStateType, EGameStateType>;
using GameStateChangeEventHandler = GameStateChangeEvent::Listener;

/// Owns the game systems and moves the game between its states, one switch at a time.
class GameRoot : public GlimtSingleton<GameRoot> {
public:
    void Describe(Fields& fields) override;

    /// Runs inside this call, unless a switch is running: then it waits its turn.
    static void SwitchToState(EGameStateType state);

    static EGameStateType CurState();
    static EGameStateType PreState();
    static EGameRootCfgType ConfigType();
    static bool IsInitialed();

    static bool HaveSystemRegisted(const std::type_info& type);
    static Ref<GameSystem> GetGameSystem(const std::type_info& type);
    template <class T> static Ref<T> GetGameSystem() { return GetGameSystem(typeid(T)).As<T>(); }

    static GameStateChangeEvent& OnPreStateChange();
    static GameStateChangeEvent& OnStateChange();
    static GameStateChangeEvent& OnPostStateChange();

    /// Raised at the root's first run, after the first switch: the moment to warm caches.
    static Event<>& OnInitialed();

private:
    using Path = std::vector<const GameState*>;

    struct Step {
        Ref<GameSystem> system;
        EGameStateType state = EGameStateType::None;
    };

    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine RunQueue();
    Routine SwitchToStateCo(EGameStateType newState);
    static Routine MakeReady(std::vector<Step> entering);
    static void Leave(const std::vector<Step>& leaving);
    static Routine Enter(std::vector<Step> entering);
    const Path& PathOf(EGameStateType state) const;
    void AppendSystemsOf(const GameState& node, std::vector<Step>& steps) const;

    EGameRootCfgType m_configType = EGameRootCfgType::Game;
    EGameStateType m_firstStateName = EGameStateType::None;  // None means Root
    int m_fps = 30;

    const GameRootCfg* m_config = nullptr;
    EGameStateType m_oldState = EGameStateType::None;  // the current state
    EGameStateType m_preState = EGameStateType::None;
    std::vector<Ref<GameSystem>> m_systems;
    std::map<std::type_index, Ref<GameSystem>> m_systemMap;
    bool m_isInitialed = false;
    bool m_running = false;
    std::deque<EGameStateType> m_switchQueue;
};

}  // namespace dralm
