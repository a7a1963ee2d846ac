/*
 * Turns a tree of game states into a map from each state to its path of nodes, and defines the
 * editor's configuration, which creates no systems.
 */
#include "frame/root/GameRootCfg.h"

#include "frame/clock/CommonToolManager.h"
#include "frame/clock/TimeManager.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"

namespace dralm {

const GameRootCfg GameRootCfg::m_editor([](SceneObject&) { return std::vector<Ref<GameSystem>>(); },
                                        {EGameStateType::Root,
                                         {&typeid(EventManager), &typeid(TimeManager),
                                          &typeid(CommonToolManager)}});

GameRootCfg::GameRootCfg(InitialSysDelegate initialDelegate, GameState root)
    : m_initialDelegate(std::move(initialDelegate)), m_root(std::move(root)) {
    // The empty path lets a first switch leave nothing and enter everything.
    m_stateMap[EGameStateType::None] = {};
    // Must walk the member, not the moved-from parameter, since the map keeps pointers to its
    // nodes.
    AddPaths(m_root, {});
}

// The path is a copy for each call, so siblings do not see each other's nodes.
void GameRootCfg::AddPaths(const GameState& node, std::vector<const GameState*> path) {
    path.push_back(&node);
    if (!m_stateMap.emplace(node.m_stateType, path).second) {
        Debugger::LogError("same state already defined {0}", node.m_stateType);
        throw std::logic_error("");
    }
    for (const GameState& child : node.m_childState) {
        AddPaths(child, path);
    }
}

}  // namespace dralm
