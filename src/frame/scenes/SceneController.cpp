/*
 * Stores a request in the singleton's fields and starts loading the loading scene, which takes
 * over from there. LoadLevel makes its checks before it writes a field, so a refused call leaves
 * the last request as it was.
 */
#include "frame/scenes/SceneController.h"

#include "engine/core/Strings.h"
#include "frame/log/Debugger.h"
#include "frame/scenes/SceneChangeController.h"

namespace dralm {

std::shared_ptr<SceneOperation>
SceneController::LoadLevel(const std::string& sceneName, LoadMode mode,
                           std::vector<std::string> additiveSceneNames, float loadingSceneWaitTime,
                           float showSceneWaitTime) {
    // Each would take the loading scene from the other, and no scene would be left.
    if (SceneChangeController::IsChanging()) {
        Debugger::LogError("The scene \"{0}\" cannot be loaded during a scene switch", sceneName);
        return nullptr;
    }
    std::vector<std::string> names = additiveSceneNames;
    // Added last so that names.back() below is the requested scene, while additiveSceneNames stays
    // without it.
    names.push_back(sceneName);
    for (const std::string& name : names) {
        if (!Scenes::Exists(name)) {
            Debugger::LogError("There is no scene \"{0}\" to load", name);
            return nullptr;
        }
    }
    constants = {loadingSceneWaitTime, showSceneWaitTime};
    // Taken from the copy, because sceneName may refer to a field written here: LoadPreviousScene
    // passes previousScene itself.
    scene = names.back();
    previousScene = Scenes::Active()->Name();
    additiveScene = std::move(additiveSceneNames);
    loadMode = mode;
    return Scenes::LoadAsync(Constants::LOADING_SCENE_NAME, loadMode);
}

std::shared_ptr<SceneOperation> SceneController::LoadPreviousScene(float loadingSceneWaitTime) {
    if (Trim(previousScene).empty()) {
        Debugger::LogError("[Tolvar Utils] There is currently no any previous scene yet");
        return nullptr;
    }
    // Going back from B to A makes B the previous scene, so a second call returns to B. Companion
    // scenes are not restored.
    return LoadLevel(previousScene, LoadMode::Single, {}, loadingSceneWaitTime, 0);
}

std::shared_ptr<SceneOperation> SceneController::UnLoadLevel(const std::string& sceneName) {
    return Scenes::UnloadAsync(sceneName);
}

}  // namespace dralm
