#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/scene/Scenes.h"
#include "frame/root/GameSystem.h"

namespace dralm {

DRALM_ENUM(EGameRootCfgType, None = 0, Game = 1, Editor = 2);

/// One node of the tree of game states.
struct GameState {
    EGameStateType m_stateType = EGameStateType::None;
    std::vector<const std::type_info*> m_systems;  // in the order of entering and of leaving
    std::vector<GameState> m_childState;
};

/// Creates the systems below the root's object.
using InitialSysDelegate = Callback<std::vector<Ref<GameSystem>>(SceneObject&)>;

/// Which systems exist, and in which states they live.
class GameRootCfg {
public:
    /// Throws when a state stands in the tree twice.
    GameRootCfg(InitialSysDelegate initialDelegate, GameState root);
    GameRootCfg(const GameRootCfg&) = delete;

    static bool IsEditorCfg(EGameRootCfgType type) { return type == EGameRootCfgType::Editor; }

    /// The system of that class in the scenes, or else a new one below the root.
    template <class T> static Ref<T> CreateGameSys(SceneObject& root) {
        if (const Ref<T> placed = Scenes::FindComponent<T>()) {
            return placed;
        }
        const Ref<T> system = SceneObject::Create("", &root)->AddComponent<T>();
        system->Object().SetName(system->Name());
        return system;
    }

    /// The one that the root uses. app/ sets it, since only app/ knows all the systems.
    static inline const GameRootCfg* m_game = nullptr;
    static const GameRootCfg m_editor;

    const InitialSysDelegate m_initialDelegate;
    const GameState m_root;
    /// For each state, the nodes from the root down to its own.
    std::map<EGameStateType, std::vector<const GameState*>> m_stateMap;

private:
    void AddPaths(const GameState& node, std::vector<const GameState*> path);
};

}  // namespace dralm
