#include "battle/level/GameSys.h"

#include "battle/level/GameController.h"
#include "battle/level/LevelStart.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "frame/scenes/SceneChangeController.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"

namespace dralm {

namespace {

constexpr const char* m_mainBGScene = "MainBG";
constexpr const char* m_uigameScene = "UIGame";
constexpr const char* m_uiSoldierShop = "SoldierShop";
constexpr const char* m_uiMonsterShop = "MonsterShop";
constexpr const char* m_uiRoleShop = "RoleShop";

/// A level of which the player has no record could not be booked, and counts as no level.
const LEVEL_DATA* IfKnown(const LEVEL_DATA* level) {
    return level && Player().m_levelMgr.GetLevelData(level->ID) ? level : nullptr;
}

}  // namespace

EventMap GameSys::GetEventMap() {
    return {{EEventType::StartLevel, {this, &GameSys::OnStartLevel}},
            {EEventType::ReStartLevel, {this, &GameSys::OnRestartLevel}}};
}

bool GameSys::OnStartLevel(const EventPtr& event) {
    const auto args = EventAs<StartLevelArgs>(event);
    if (!args) {
        return false;
    }
    m_enterLevelData = IfKnown(args->LevelExcelData);
    if (!m_enterLevelData && args->LoadLevelOnNoSelect == ELoadLevelOnNoSelect::LastSelectLevel) {
        LoadLastSelectLevel();
    }
    if (!m_enterLevelData && args->LoadLevelOnNoSelect == ELoadLevelOnNoSelect::DefaultLevel) {
        LoadDefaultLevel();
    }
    if (m_enterLevelData) {
        LoadScene();
    } else {
        Debugger::LogError("[pruv] GameSys:无法加载场景！缺失关卡数据！");
    }
    return false;
}

bool GameSys::OnRestartLevel(const EventPtr&) {
    LoadScene();
    return false;
}

void GameSys::LoadDefaultLevel() {
    for (const auto& [id, level] : DICT_LEVEL::Para()) {
        if (level.REQUIRE == 0) {
            Debugger::Log("[pruv] GameSys: 获取到默认关卡：{0}", id);
            m_enterLevelData = IfKnown(&level);
            return;
        }
    }
}

void GameSys::LoadLastSelectLevel() {
    ObjLevelManager& levels = Player().m_levelMgr;
    const ObjLevel* last = levels.GetLevelData(levels.LastSelectLevelID());
    if (last && last->m_DATA) {
        m_enterLevelData = last->m_DATA;
    } else {
        LoadDefaultLevel();
    }
}

void GameSys::LoadScene() {
    if (m_enterLevelData) {
        Player().OnEnterLevel(m_enterLevelData->ID);
        m_gameScene = m_enterLevelData->SCENE;
    }
    if (m_gameScene.empty()) {
        Debugger::LogError("[pruv] 无法加载游戏场景！ 场景名为空");
        return;
    }
    const Ref<SceneChangeController> switcher = SceneChangeController::Instance();
    switcher->m_finish = {this, &GameSys::OnLoadFinished};
    switcher->StartChange({m_gameScene, m_mainBGScene, m_uigameScene, m_uiSoldierShop,
                           m_uiMonsterShop, m_uiRoleShop});
}

void GameSys::OnLoadFinished() {
    GameController::Instance()->Init();
    RaiseEvent(EEventType::Game_LoadFinished);
}

}  // namespace dralm
