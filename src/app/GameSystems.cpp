// The game's systems, and the tree of states that they live in.
#include "app/screens/ScreenSystems.h"
#include "app/startup/InitialGameSys.h"
#include "battle/level/GameSys.h"
#include "battle/level/ReStartGameSys.h"
#include "frame/clock/CommonToolManager.h"
#include "frame/clock/GameTime.h"
#include "frame/clock/TimeManager.h"
#include "frame/events/EventManager.h"
#include "frame/root/GameRootCfg.h"

namespace dralm {
namespace {

// Makes one system of each listed type on the root object. The elements of a braced list are
// evaluated from left to right, so the systems are created in the order in which their types are
// written.
template <class... Systems> std::vector<Ref<GameSystem>> Create(SceneObject& root) {
    return {GameRootCfg::CreateGameSys<Systems>(root)...};
}

template <class... Systems>
GameState State(EGameStateType type, std::vector<GameState> children = {}) {
    // A state names its systems by the addresses of their type_info objects. An empty pack, as in
    // State<>(Empty), gives a state that has none of its own.
    return {type, {&typeid(Systems)...}, std::move(children)};
}

GameState StateTree() {
    using enum EGameStateType;
    // GameTime and TimeManager are created below but stand in no state of this tree.
    return State<EventManager, CommonToolManager, InitialGameSys>(
        Root, {
                  State<>(PreInitial),
                  State<>(Login, {State<>(PreLoad)}),
                  State<MainHomeSys>(MainHome),
                  State<LevelSys>(Level),
                  State<GameSys>(Game),
                  State<ReStartGameSys>(ReStartGame),
                  State<SettingSys>(Setting),
                  State<BagSys>(Bag),
                  State<ShopSys>(Shop),
                  State<SignSys>(Sign),
                  State<AchievementSys>(Achievement),
                  State<>(Empty),
              });
}

// Only the address of Create is passed, so no system is built here: that waits until the function
// is called with a root object.
const GameRootCfg g_game(&Create<EventManager, GameTime, TimeManager, CommonToolManager,
                                 InitialGameSys, SettingSys, MainHomeSys, GameSys, ReStartGameSys,
                                 BagSys, ShopSys, SignSys, AchievementSys, LevelSys>,
                         StateTree());

// Nothing reads this variable. It exists for its initialiser, whose assignment points
// GameRootCfg::m_game at g_game during static initialisation.
[[maybe_unused]] const GameRootCfg* const g_installed = GameRootCfg::m_game = &g_game;

}  // namespace

Ref<InitialGameSys> GameSystem::InitSys() {
    return Cached<InitialGameSys>();
}

Ref<ReStartGameSys> GameSystem::ReStartGameSys() {
    // Inside the class the method hides the type of the same name, so the type needs its namespace
    // here. InitSys above does without, as its name differs.
    return Cached<dralm::ReStartGameSys>();
}

Ref<SettingSys> GameSystem::SettingSys() {
    return Cached<dralm::SettingSys>();
}

Ref<MainHomeSys> GameSystem::MainHomeSys() {
    return Cached<dralm::MainHomeSys>();
}

Ref<BagSys> GameSystem::BagSys() {
    return Cached<dralm::BagSys>();
}

Ref<ShopSys> GameSystem::ShopSys() {
    return Cached<dralm::ShopSys>();
}

Ref<SignSys> GameSystem::SignSys() {
    return Cached<dralm::SignSys>();
}

Ref<AchievementSys> GameSystem::AchievementSys() {
    return Cached<dralm::AchievementSys>();
}

}  // namespace dralm
