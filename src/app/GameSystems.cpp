// The game's systems, and the tree of states that they live in.
#include "app/startup/InitialGameSys.h"
#include "battle/level/GameSys.h"
#include "battle/level/ReStartGameSys.h"
#include "frame/clock/CommonToolManager.h"
#include "frame/clock/TimeManager.h"
#include "frame/events/EventManager.h"
#include "frame/root/GameRootCfg.h"

namespace dralm {
namespace {

template <class... Systems> std::vector<Ref<GameSystem>> Create(SceneObject& root) {
    return {GameRootCfg::CreateGameSys<Systems>(root)...};
}

template <class... Systems>
GameState State(EGameStateType type, std::vector<GameState> children = {}) {
    return {type, {&typeid(Systems)...}, std::move(children)};
}

GameState StateTree() {
    using enum EGameStateType;
    return State<EventManager, CommonToolManager, InitialGameSys>(Root, {
                                                            State<>(PreInitial),
                                                            State<>(Login, {State<>(PreLoad)}),
                                                            State<>(MainHome),
                                                            State<>(Level),
                                                            State<GameSys>(Game),
                                                            State<ReStartGameSys>(ReStartGame),
                                                            State<>(Setting),
                                                            State<>(Bag),
                                                            State<>(Shop),
                                                            State<>(Sign),
                                                            State<>(Achievement),
                                                            State<>(Empty),
                                                        });
}

const GameRootCfg g_game(&Create<EventManager, TimeManager, CommonToolManager, InitialGameSys, GameSys, ReStartGameSys>, StateTree());

[[maybe_unused]] const GameRootCfg* const g_installed = GameRootCfg::m_game = &g_game;

}  // namespace

Ref<InitialGameSys> GameSystem::InitSys() {
    return Cached<InitialGameSys>();
}

Ref<ReStartGameSys> GameSystem::ReStartGameSys() {
    return Cached<dralm::ReStartGameSys>();
}

}  // namespace dralm
