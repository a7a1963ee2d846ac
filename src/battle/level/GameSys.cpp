/*
 * Takes a level from the start or restart event to a running battle. A start picks the level, with
 * fallbacks if the event allows them; LoadScene then enters it in the player's progress and hands
 * its scenes to the scene switcher. The switcher calls back on success or failure, and the level
 * is either started through GameController or refused. A refusal restores the earlier selection
 * and goes back to the level state.
 */
#include "battle/level/GameSys.h"

#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/level/GameController.h"
#include "battle/level/LevelStart.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "frame/root/GameRoot.h"
#include "frame/scenes/SceneChangeController.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {

namespace {

constexpr const char* m_mainBGScene = "MainBG";
constexpr const char* m_uigameScene = "UIGame";
constexpr const char* m_uiSoldierShop = "SoldierShop";
constexpr const char* m_uiMonsterShop = "MonsterShop";
constexpr const char* m_uiRoleShop = "RoleShop";

constexpr const char* LevelRefusedTip = "关卡无法加载";

/// What a level cannot be played without, beyond the files it loads: empty when it has it all.
std::string MissingPart() {
    // Searches the loaded scenes, so it makes sense only after the load has finished.
    const Ref<DralmGameControl> hub = Scenes::FindComponent<DralmGameControl>();
    if (!hub) {
        return "it has no battle";
    }
    // Both sides need a hero; the first one without is named in the reason.
    for (const EAlignment side : {EAlignment::Blue, EAlignment::Red}) {
        if (!hub->GetCharacter(side)) {
            return Format("the {0} side has no hero", side);
        }
    }
    return "";
}

/// A level of which the player has no record could not be booked, and counts as no level.
const LEVEL_DATA* IfKnown(const LEVEL_DATA* level) {
    // Null makes an unknown level look like no selection, which lets the fallbacks in OnStartLevel
    // take over.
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
    // The event says which fallback is allowed. If it names neither, an unknown level ends in the
    // error below.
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
    // The level data of the last start is still held, so the same level is entered again.
    LoadScene();
    return false;
}

void GameSys::LoadDefaultLevel() {
    for (const auto& [id, level] : DICT_LEVEL::Para()) {
        // The first level in table order without a requirement is the default. The search ends
        // there even if the player has no record of it.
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
        // Must be read before the level is entered, for RefuseLevel puts it back: if 4 was
        // selected and 5 is refused, 4 is selected again.
        m_levelBefore = Player().m_levelMgr.LastSelectLevelID();
        Player().OnEnterLevel(m_enterLevelData->ID);
        m_gameScene = m_enterLevelData->SCENE;
    }
    if (m_gameScene.empty()) {
        Debugger::LogError("[pruv] 无法加载游戏场景！ 场景名为空");
        return;
    }
    m_refusal.clear();
    StopWatching();  // a restart may come while the last run still loads
    // Listening starts before the change does, so that a file refused early in the load is noticed
    // too.
    Resources::Refused().Add(this, &GameSys::OnRefused);
    const Ref<SceneChangeController> switcher = SceneChangeController::Instance();
    switcher->m_finish = {this, &GameSys::OnLoadFinished};
    switcher->m_fail = {this, &GameSys::OnLoadFailed};
    switcher->StartChange({m_gameScene, m_mainBGScene, m_uigameScene, m_uiSoldierShop,
                           m_uiMonsterShop, m_uiRoleShop});
}

void GameSys::OnRefused(const std::string& file, const std::string& reason) {
    // Keeps the first refusal; later ones do not replace it.
    if (m_refusal.empty()) {
        m_refusal = Format("{0} cannot be loaded: {1}", file, reason);
    }
}

void GameSys::StopWatching() {
    Resources::Refused().Remove(this, &GameSys::OnRefused);
}

void GameSys::OnLoadFinished() {
    StopWatching();
    // A load can finish although a file was refused, so the refusal is checked here too. It takes
    // precedence, and the battle's parts are then not examined.
    const std::string missing = m_refusal.empty() ? MissingPart() : m_refusal;
    if (!missing.empty()) {
        RefuseLevel(missing);
        return;
    }
    // Init creates the run's data from the last selected level, so it has to follow the entering
    // and precede the event, whose listeners may want that data.
    GameController::Instance()->Init();
    RaiseEvent(EEventType::Game_LoadFinished);
}

void GameSys::OnLoadFailed() {
    StopWatching();
    // The general reason serves when the load failed without any file being reported.
    RefuseLevel(m_refusal.empty() ? "its scenes could not be loaded" : m_refusal);
}

void GameSys::RefuseLevel(const std::string& reason) {
    Debugger::LogError("The level {0} cannot be played: {1}",
                       m_enterLevelData ? m_enterLevelData->LEVEL : 0, reason);
    // Restored before the switch, so the level state already finds the old selection.
    Player().m_levelMgr.SetLastSelectLevelID(m_levelBefore);  // as if it had not been entered
    GameRoot::SwitchToState(EGameStateType::Level);
    CommonHelper::ShowTipsOnArrival(TolvarTextLocalization::GetTranslageText(LevelRefusedTip),
                                    EGameStateType::Level);
}

}  // namespace dralm
