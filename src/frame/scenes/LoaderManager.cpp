/*
 * Loads a requested main scene and its additive scenes side by side, then unloads the loading
 * scene. A Loader follows each load, and LoaderManager::OnFrame decides when the scenes may
 * activate and when the whole batch is done.
 */
#include "frame/scenes/LoaderManager.h"

#include "frame/log/Debugger.h"
#include "frame/scenes/SceneChangeController.h"
#include "frame/scenes/SceneController.h"

namespace dralm {
namespace {

Routine UnloadLoadingScene(float delay) {
    co_await WaitSeconds(delay);
    Scenes::UnloadAsync(Constants::LOADING_SCENE_NAME);
}

}  // namespace

DRALM_COMPONENT(LoadRequestedScene);

Routine Loader::Load() {
    op = Scenes::LoadAsync(scene, loadMode);
    if (isMain) {
        // Takes the last scene in the list for the one just requested, so no other load may start
        // in between.
        Scenes::SetActiveOnceLoaded(Scenes::All().back());
    }
    while (op->Progress() < SceneOperation::HeldProgress) {
        co_await EndOfFrame();
    }
    co_await EndOfFrame();
    // Holds back just a main scene that is not a loading scene, until OnFrame releases it.
    op->allowActivation = isLoading || !isMain;
    Debugger::Log("loading complete!!! {0}", scene);
}

void LoaderManager::CreateLoader(const std::string& scene, LoadMode mode, bool isMain,
                                 bool isLoading) {
    const Ref<Loader> loader = Object().AddComponent<Loader>();
    // The fields must be set before Run(), as Load reads them.
    loader->scene = scene;
    loader->loadMode = mode;
    loader->isMain = isMain;
    loader->isLoading = isLoading;
    m_loaders.push_back(loader);
    loader->Run();
    m_status = SceneStatus::Loading;
}

void LoaderManager::UnloadSceneAsync() {
    StartRoutine(UnloadLoadingScene(SceneController::Instance().constants.SHOW_SCENE_WAIT_TIME));
}

void LoaderManager::OnFrame() {
    m_doneFlag = true;
    for (const Ref<Loader>& loader : m_loaders) {
        SceneOperation& op = *loader->op;
        m_doneFlag = m_doneFlag && op.IsDone();
        // The main scene must have reached HeldProgress, an additive one must have been allowed by
        // its own Load. The first loader that is not ready also holds up those behind it.
        if (loader->isMain ? op.Progress() < SceneOperation::HeldProgress : !op.allowActivation) {
            return;
        }
        op.allowActivation = true;
    }
    if (m_doneFlag && m_status == SceneStatus::Loading) {
        // Makes the unloading start once for a batch, though OnFrame keeps running.
        m_status = SceneStatus::Done;
        UnloadSceneAsync();
    }
}

void LoadingSceneController::LoadScene(LoaderManager& manager) {
    const SceneController& request = SceneController::Instance();
    if (request.scene.empty()) {
        Debugger::LogWarning("[TolvarUtils] scene is null");
        return;
    }
    // Created first, so OnFrame releases the main scene before it looks at the additive ones.
    manager.CreateLoader(request.scene, LoadMode::Additive, true, false);
    for (const std::string& name : request.additiveScene) {
        manager.CreateLoader(name, LoadMode::Additive, false, false);
    }
}

void LoadRequestedScene::OnFirstRun() {
    // Existing() avoids creating a controller just to ask it.
    const Ref<SceneChangeController> controller = SceneChangeController::Existing();
    if (!controller || !controller->m_ownsLoadingScene) {
        m_loadingSC.emplace(*Object().AddComponent<LoaderManager>());
    }
}

}  // namespace dralm
