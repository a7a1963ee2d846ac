#include "services/publisher/BrenvikManager.h"

#include "engine/platform/App.h"
#include "services/publisher/BrenvikAdManager.h"
#include "services/publisher/BrenvikAnalyticsManager.h"
#include "services/utilities/LogTool.h"

namespace dralm {

DRALM_COMPONENT(BrenvikInitializeGlimtSettings);
DRALM_COMPONENT(BrenvikManager);

void BrenvikInitializeGlimtSettings::Initialize() {
    const Ref<SceneObject> manager = Instantiate(LoadTemplate("Brenvik/BrenvikManager"));
    manager->SetName("BrenvikManager");
    manager->KeepAcrossLoads();
    App::SetTargetFrameRate(60);
}

void BrenvikManager::OnCreate() {
    Log::Info("brenvik manager init");
    logFlg = true;
    LogTool::Init(logFlg);
    BrenvikAnalyticsManager::Instance()->Init();
    BrenvikAdManager::Instance()->Init();
    Object().KeepAcrossLoads();
}

Routine BrenvikManager::CrossEnumerator() {
    co_await NextFrame();
}

}  // namespace dralm
