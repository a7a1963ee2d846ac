// The scene loader kit. SceneController remembers a request and loads the loading scene, where
// LoadRequestedScene picks the request up.
#pragma once

#include "frame/root/Singleton.h"

namespace dralm {

struct Constants {
    static constexpr const char* LOADING_SCENE_NAME = "LoadingScene";

    float LOADING_SCENE_WAIT_TIME = 1.5f;
    float SHOW_SCENE_WAIT_TIME = 0.5f;  // from the last load until the loading scene goes
};

class SceneController : public Singleton<SceneController> {
public:
    /// `mode` is for the loading scene; the named scenes are always added to it. Null, and nothing
    /// changes, when a name is unknown or SceneChangeController is at work.
    std::shared_ptr<SceneOperation> LoadLevel(const std::string& sceneName,
                                              LoadMode mode = LoadMode::Single,
                                              std::vector<std::string> additiveSceneNames = {},
                                              float loadingSceneWaitTime = 0,
                                              float showSceneWaitTime = 0);
    std::shared_ptr<SceneOperation> LoadPreviousScene(float loadingSceneWaitTime = 0);
    std::shared_ptr<SceneOperation> UnLoadLevel(const std::string& sceneName);

    // The last request.
    std::string scene;
    LoadMode loadMode = LoadMode::Single;
    std::string previousScene;
    std::vector<std::string> additiveScene;
    Constants constants;
};

}  // namespace dralm
