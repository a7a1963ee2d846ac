/*
 * Entering one of these systems starts a scene load and returns; the window is shown later, when
 * the load reports back. Home, the level list and the settings go through SceneChangeController,
 * with their callbacks set before the change starts. The bag, the sign-in and the achievements go
 * through LoadScreen, which waits for a loaded scene of the right name until the state is left. A
 * failed change to the level list or the settings leads home with a tip.
 */
#include "app/screens/ScreenSystems.h"

#include "battle/level/LevelStart.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "frame/root/GameRoot.h"
#include "frame/scenes/SceneChangeController.h"
#include "frame/scenes/SceneController.h"
#include "frame/scenes/SceneSetting.h"
#include "frame/utilities/CommonHelper.h"
#include "tables/text/TolvarTextLocalization.h"
#include "ui/bag/UIBag.h"
#include "ui/campaign/UILevelManager.h"
#include "ui/settings/UISetting.h"

namespace dralm {

namespace {

void StartLastSelectedLevel() {
    CommonHelper::StartLevel(nullptr, ELoadLevelOnNoSelect::LastSelectLevel);
}

// Says that the page cannot be loaded. It goes through the translation lookup and not straight
// into the tip.
constexpr const char* ScreenRefusedTip = "页面无法加载";

/// A screen whose scenes cannot be loaded leaves the player at home, told so.
void BackHome() {
    GameRoot::SwitchToState(EGameStateType::MainHome);
    CommonHelper::ShowTipsOnArrival(TolvarTextLocalization::GetTranslageText(ScreenRefusedTip),
                                    EGameStateType::MainHome);
}

// The controller is shared, so both callbacks are set for each change, even when one is empty:
// otherwise one set for an earlier screen could answer for this one.
void ChangeScene(const std::string& scene, Action onFinish, Action onFail) {
    const Ref<SceneChangeController> switcher = SceneChangeController::Instance();
    switcher->m_finish = std::move(onFinish);
    switcher->m_fail = std::move(onFail);
    switcher->StartChange({scene});
}

}  // namespace

// Each of these seven also stands in the creation list and in the state tree of GameSystems.cpp.
DRALM_COMPONENT(MainHomeSys);
DRALM_COMPONENT(LevelSys);
DRALM_COMPONENT(ShopSys);
DRALM_COMPONENT(SettingSys);
DRALM_COMPONENT(BagSys);
DRALM_COMPONENT(SignSys);
DRALM_COMPONENT(AchievementSys);

// The scene settings are asked in order: a home screen if they want one, else the level list, else
// straight into a level. The last two cases load no home scene.
bool MainHomeSys::SysEnter() {
    const Ref<SceneSetting> setting = SceneSetting::Instance();
    if (setting->NeedMainHome()) {
        // Home is where the start came, so it has loaded before.
        ChangeScene(m_uiMainhome, [] { Debugger::Log("[pruv] 加载MainHome场景成功"); }, {});
    } else if (setting->NeedLevelSys()) {
        GameRoot::SwitchToState(EGameStateType::Level);
    } else {
        StartLastSelectedLevel();
    }
    return false;
}

bool LevelSys::SysEnter() {
    if (!SceneSetting::Instance()->NeedLevelSys()) {
        StartLastSelectedLevel();
        return false;
    }
    ChangeScene(
        m_uiLevel,
        [] {
            // The list belongs to the scene, so it is looked up once the load is done and not on
            // entry. If there is none, nothing is set up.
            if (const Ref<UILevelManager> list = Scenes::FindComponent<UILevelManager>()) {
                list->Init();
            }
        },
        [] { BackHome(); });
    return false;
}

bool SettingSys::SysEnter() {
    const Ref<SceneChangeController> switcher = SceneChangeController::Instance();
    // ChangeScene does not fit here: it takes one scene and reports through m_finish, while this
    // change names two and reports through m_loadSceneFinish.
    switcher->m_loadSceneFinish = {this, &SettingSys::OnSceneReady};
    switcher->m_fail = [] { BackHome(); };
    switcher->StartChange({m_uiSettingPath, m_uiNetPath});
    return false;
}

void SettingSys::OnSceneReady() {
    m_uiSetting = Scenes::FindComponent<UISetting>();
    if (m_uiSetting) {
        RaiseEvent(EEventType::Setting_Show);
    }
}

void LoaderScreenSystem::LoadScreen(const std::string& scene,
                                    std::vector<std::string> additiveScenes) {
    // Must be set before the scene arrives, since OnSceneLoaded compares names with it.
    m_awaitedScene = scene;
    SceneController::Instance().LoadLevel(scene, LoadMode::Single, std::move(additiveScenes));
    Scenes::Loaded().Add(this, &LoaderScreenSystem::OnSceneLoaded);
}

void LoaderScreenSystem::SysLeave() {
    // The awaited name outlives the state. A listener left behind would answer a later load of the
    // same scene, and each new entry would add another.
    Scenes::Loaded().Remove(this, &LoaderScreenSystem::OnSceneLoaded);
}

void LoaderScreenSystem::OnSceneLoaded(Scene& scene, LoadMode) {
    // Additive scenes may be reported too. The bag asks for "Bag" and "Net", and only "Bag"
    // passes, so the window is not shown a second time for "Net".
    if (scene.Name() == m_awaitedScene) {
        OnSceneReady();
    }
}

bool BagSys::SysEnter() {
    LoadScreen(m_uiBagPath, {m_uiNetPath});
    return false;
}

void BagSys::OnSceneReady() {
    m_uiBag = Scenes::FindComponent<UIBag>();
    if (m_uiBag) {
        RaiseEvent(EEventType::Bag_Show);
    }
}

EventMap SignSys::GetEventMap() {
    // The plain and the doubled receipt share a handler that does nothing but return false; only
    // hiding the window has an effect, the way home.
    return {{EEventType::Sign_Hide, {this, &SignSys::OnHide}},
            {EEventType::Sign_Double, {this, &SignSys::OnReceive}},
            {EEventType::Sign_Receive, {this, &SignSys::OnReceive}}};
}

bool SignSys::SysEnter() {
    LoadScreen(m_uiSignPath);
    return false;
}

void SignSys::OnSceneReady() {
    // Unlike the bag and the settings, this screen keeps no reference to its window, so the event
    // is raised without looking for one.
    RaiseEvent(EEventType::Sign_Show);
}

bool SignSys::OnHide(const EventPtr&) {
    GameRoot::SwitchToState(EGameStateType::MainHome);
    return false;
}

EventMap AchievementSys::GetEventMap() {
    return {{EEventType::Achievement_Receive, {this, &AchievementSys::OnReceive}}};
}

bool AchievementSys::SysEnter() {
    LoadScreen(m_uiAchievementPath);
    return false;
}

void AchievementSys::OnSceneReady() {
    RaiseEvent(EEventType::Achievement_Show);
}

bool AchievementSys::OnReceive(const EventPtr&) {
    Debugger::Log("[pruv] 领取奖励");
    RaiseEvent(EEventType::Achievement_Update);
    return false;
}

}  // namespace dralm
