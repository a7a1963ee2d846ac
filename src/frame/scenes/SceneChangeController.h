#pragma once

#include <deque>

#include "frame/root/Singleton.h"

namespace dralm {

class ChangeSceneLoaing;

/// One scene that is being loaded or unloaded.
struct LoadingData {
    LoadingData(const std::string& sceneName, std::shared_ptr<SceneOperation> operation)
        : m_sceneName(sceneName), m_scene(Scenes::Find(sceneName)), m_async(std::move(operation)) {}

    std::string m_sceneName;
    Ref<Scene> m_scene;
    std::shared_ptr<SceneOperation> m_async;
};

/// Replaces all scenes by a list of scenes, behind the loading screen. Set the callbacks first: a
/// request takes them with it, and waits its turn when another switch is running.
class SceneChangeController : public GlimtSingleton<SceneChangeController> {
public:
    static constexpr const char* m_loadingSceneName = "LoadingScene";

    /// The first name becomes the active scene. An empty list or an unknown name is logged, and
    /// the failure callback runs.
    void StartChange(std::vector<std::string> sceneNames);
    /// The same as a routine, to be started on this controller.
    Routine LoadScene(std::vector<std::string> sceneNames);

    /// From a request until its scenes are loaded and the loading screen is gone.
    static bool IsChanging();
    /// The same, or the scene loader kit is at work.
    static bool IsSwitching();

    Action m_loadSceneMidAction;     // the old scenes are gone; kept for later switches
    Action m_loadSceneFinish;        // the new scenes are there, the loading screen still is too
    Routine m_asyncLoadSceneFinish;  // run to its end after that
    Action m_finish;                 // the loading screen is gone
    Action m_fail;                   // instead of that, when a scene could not be loaded

private:
    struct Request {
        std::vector<std::string> sceneNames;
        Action midAction;
        Action loadSceneFinish;
        Routine asyncLoadSceneFinish;
        Action finish;
        Action fail;
    };

    Routine Serve(std::shared_ptr<Request> request);
    Routine Switch(std::shared_ptr<Request> request);
    Routine ShowLoadingScreen();
    Routine UnloadOthers();
    Routine LoadNew(std::vector<std::string> sceneNames);
    static Routine RemoveLoadingScreen();

    std::deque<std::shared_ptr<Request>> m_requests;  // the first is being served
    bool m_ownsLoadingScene = false;
    Ref<ChangeSceneLoaing> m_screen;

    friend class LoadRequestedScene;
};

}  // namespace dralm
