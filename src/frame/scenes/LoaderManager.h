// The half of the scene loader kit that lives in the loading scene.
#pragma once

#include <optional>

#include "engine/scene/Scenes.h"

namespace dralm {

/// Loads one scene.
class Loader : public Component {
public:
    void Run() { StartRoutine(Load()); }

    std::string scene;
    LoadMode loadMode = LoadMode::Single;
    std::shared_ptr<SceneOperation> op;
    bool isMain = false;  // the requested scene, not one of its companions
    bool isLoading = false;

private:
    Routine Load();
};

/// Watches its loaders, and unloads the loading scene when all are done.
class LoaderManager : public Component {
public:
    DRALM_MEMBER_ENUM(SceneStatus, Loading = 0, Done = 1);

    void CreateLoader(const std::string& scene, LoadMode mode, bool isMain, bool isLoading);
    void UnloadSceneAsync();

    std::vector<Ref<Loader>> m_loaders;  // the requested scene first

private:
    void OnFrame() override;

    bool m_doneFlag = true;
    SceneStatus m_status = SceneStatus::Loading;
};

/// Fills a manager with the loaders of SceneController's request.
class LoadingSceneController {
public:
    explicit LoadingSceneController(LoaderManager& manager) { LoadScene(manager); }

    static void LoadScene(LoaderManager& manager);
};

/// Starts the work when the loading scene appears, unless SceneChangeController brought it up.
class LoadRequestedScene : public Component {
private:
    void OnFirstRun() override;

    std::optional<LoadingSceneController> m_loadingSC;
};

}  // namespace dralm
