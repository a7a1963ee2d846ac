/*
 * Keeps the app object across scene loads, then starts the bundle, resource and object managers in
 * that order and the crash reporter last, or none of them if the object is missing.
 */
#include "app/startup/SetupGame.h"

#include "app/startup/CrashReporter.h"
#include "engine/platform/Settings.h"
#include "frame/log/Debugger.h"
#include "frame/pools/ObjectManager.h"
#include "frame/resources/AssetBundleManager.h"
#include "frame/resources/ResourceManager.h"

namespace dralm {

DRALM_COMPONENT(SetupGame);

void SetupGame::OnFirstRun() {
    m_stageObj = Scenes::FindObject(m_stageObjName);
    if (!m_stageObj) {
        Debugger::LogError("Game Obj {0} is not exist! Exit this game", m_stageObjName);
        return;
    }
    m_stageObj->KeepAcrossLoads();
    AssetBundleManager::Instance()->LoadAssetBundleConfig();
    ResourceManager::Instance()->Init();
    ObjectManager::Instance()->Init();
    StartCrashReporter();
}

void SetupGame::StartCrashReporter() {
    m_crashReportId = Settings::Text("crash_report_id");
    const Ref<CrashReporter> reporter = Object().AddComponent<CrashReporter>();
    reporter->Start(m_crashReportId);
    reporter->SetLogCallback(&Debugger::LogCallBack);
    // Logged as an error though nothing has failed. IsFault in Launch.cpp knows this line by its
    // ending, so the two texts must change together.
    Debugger::LogError("[SetupGame] The crash reporter has started");
}

}  // namespace dralm
