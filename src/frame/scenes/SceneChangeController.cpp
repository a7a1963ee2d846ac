/*
 * Runs a scene switch as a chain of routines. Serve checks a request, queues it and waits for its
 * turn, and Switch then shows the loading scene, unloads the others, loads the new ones and plays
 * the screen out. ShowLoadingScreen has to come first, because it finds the m_screen that the
 * later steps drive. A load that fails throws in LoadNew, and the exception passes through Switch
 * to Serve, which removes the loading scene on both paths before it reports.
 */
#include "frame/scenes/SceneChangeController.h"

#include <algorithm>

#include "frame/log/Debugger.h"
#include "frame/scenes/ChangeSceneLoaing.h"

namespace dralm {
namespace {

using ScreenState = ChangeSceneLoaing::ELoadingSceneState;

// An exception from a callback ends in the log here, so it cannot break off the switch that called
// it. Only types derived from std::exception are caught.
void CallReporting(const Action& callback, const char* errorFormat) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Debugger::LogError(errorFormat, exception);
    }
}

bool CanLoad(const std::vector<std::string>& sceneNames) {
    if (sceneNames.empty()) {
        Debugger::LogError("A scene switch needs at least one scene");
    }
    for (const std::string& name : sceneNames) {
        if (!Scenes::Exists(name)) {
            Debugger::LogError("There is no scene \"{0}\" to switch to", name);
            return false;
        }
    }
    // An empty list gets here too, since the loop has nothing to reject.
    return !sceneNames.empty();
}

// Waiting on one record after another takes only as long as the slowest, because a record already
// past the mark costs no frame. The list is taken by value, so the routine keeps the operations
// alive across frames.
Routine WaitForProgress(std::vector<LoadingData> records, float progress) {
    for (const LoadingData& record : records) {
        while (record.m_async->Progress() < progress) {
            co_await NextFrame();
        }
    }
}

Routine WaitForState(Ref<ChangeSceneLoaing> screen, ScreenState state) {
    while (screen->m_loadingSceneState != state) {
        co_await NextFrame();
    }
}

}  // namespace

DRALM_COMPONENT(SceneChangeController);

void SceneChangeController::StartChange(std::vector<std::string> sceneNames) {
    StartRoutine(LoadScene(std::move(sceneNames)));
}

Routine SceneChangeController::LoadScene(std::vector<std::string> sceneNames) {
    // This is a plain function, so the callbacks are taken at the call and not when the request's
    // turn comes. The exchanges empty the fields, so those callbacks serve one request; the mid
    // action is copied and stays.
    return Serve(std::make_shared<Request>(
        Request{std::move(sceneNames), m_loadSceneMidAction, std::exchange(m_loadSceneFinish, {}),
                std::exchange(m_asyncLoadSceneFinish, {}), std::exchange(m_finish, {}),
                std::exchange(m_fail, {})}));
}

bool SceneChangeController::IsChanging() {
    // Without an instance nothing can be queued, so that counts as no switch.
    return instance && !instance->m_requests.empty();
}

bool SceneChangeController::IsSwitching() {
    // SceneController's loading scene has the same name, so finding it covers that kit as well.
    return IsChanging() || Scenes::Find(m_loadingSceneName);
}

Routine SceneChangeController::Serve(std::shared_ptr<Request> request) {
    // A rejected request never enters the queue: its failure callback runs without waiting for a
    // turn.
    if (!CanLoad(request->sceneNames)) {
        CallReporting(request->fail, "A scene switch's failure callback failed: {0}");
        co_return;
    }
    m_requests.push_back(request);
    // Requests are compared by pointer, so two with the same scene names still run one after the
    // other. The second test waits until the loading scene of the other kit has gone.
    while (m_requests.front() != request || Scenes::Find(m_loadingSceneName)) {
        co_await NextFrame();
    }
    // Set before the loading scene is loaded, so that the flag already holds when the components
    // of that scene wake.
    m_ownsLoadingScene = true;
    bool switched = false;
    auto change = Switch(request);
    try {
        co_await change;
        switched = true;
    } catch (const std::exception& exception) {
        // The exception stops here so that the removal and the pop below still run; otherwise the
        // requests behind this one would wait forever.
        Debugger::LogException(exception);
    }
    auto removal = RemoveLoadingScreen();
    co_await removal;
    m_ownsLoadingScene = false;
    // Popped before the callbacks, so that with no other request waiting IsChanging is false
    // inside them and SceneController::LoadLevel accepts a call.
    m_requests.pop_front();
    if (switched) {
        Debugger::Log("[vrom]切换场景完成");
        CallReporting(request->finish, "[vrom]加载场景结束,回调报错,{0}");
    } else {
        CallReporting(request->fail, "A scene switch's failure callback failed: {0}");
    }
}

Routine SceneChangeController::Switch(std::shared_ptr<Request> request) {
    Debugger::Log("[vrom]开始切换场景");
    auto show = ShowLoadingScreen();
    co_await show;
    auto unload = UnloadOthers();
    co_await unload;
    // At this point the old scenes are gone and no new one has been started. The frame in which
    // the action ran is finished before loading begins.
    if (request->midAction) {
        CallReporting(request->midAction, "[vrom]加载场景中回调报错:{0}");
        co_await EndOfFrame();
    }
    auto load = LoadNew(request->sceneNames);
    co_await load;

    // The slider moves in fixed steps and does not follow the operations: 0.1 and 0.2 around
    // unloading, 0.5 and 0.8 around activation, 1 here.
    m_screen->SetSliderValue(1);
    m_screen->StartOut();
    CallReporting(request->loadSceneFinish, "[vrom]加载场景结束前,回调报错,{0}");
    // Unlike the callback above, an exception from this routine is not caught here; it reaches
    // Serve, which then takes the failure path.
    co_await request->asyncLoadSceneFinish;
    auto out = WaitForState(m_screen, ScreenState::OutFinish);
    co_await out;
}

Routine SceneChangeController::ShowLoadingScreen() {
    Debugger::Log("[vrom]加载loading场景");
    const auto load = Scenes::LoadAsync(m_loadingSceneName, LoadMode::Additive);
    load->allowActivation = false;
    while (!load->IsDone()) {
        Debugger::Log("LoadingScene:progress:{0},isDone:{1},allowSceneActivation:{2}",
                      load->Progress(), load->IsDone(), load->allowActivation);
        // Activation stays forbidden until the load reaches the held mark. Once allowed, the load
        // can finish, which ends the loop.
        load->allowActivation = load->Progress() >= SceneOperation::HeldProgress;
        co_await NextFrame();
    }
    // Done while the old scenes still exist, so that the active scene is not among those
    // UnloadOthers removes.
    Scenes::SetActive(Scenes::Find(m_loadingSceneName));
    m_screen = Scenes::FindComponent<ChangeSceneLoaing>();
    m_screen->StartIn();
    auto in = WaitForState(m_screen, ScreenState::Stay);
    co_await in;
}

Routine SceneChangeController::UnloadOthers() {
    Debugger::Log("[vrom]卸载资源缓存");
    m_screen->SetSliderValue(0.1f);
    const std::vector<Ref<Scene>> scenes = Scenes::All();
    Debugger::Log("[vrom]卸载当前场景,场景数量:{0}", scenes.size());
    std::vector<LoadingData> records;
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        const std::string& name = (*scene)->Name();
        // The loading scene is spared, as it carries the screen that the rest of the switch needs.
        if (name != m_loadingSceneName) {
            records.emplace_back(name, Scenes::UnloadAsync(name));
        }
    }
    auto gone = WaitForProgress(records, 1);
    co_await gone;
    m_screen->SetSliderValue(0.2f);
    co_await EndOfFrame();
}

// Loads in two phases: all scenes are read and held first, and woken only when none is missing.
// With A and B requested and B unreadable, A is unloaded again without having been activated.
Routine SceneChangeController::LoadNew(std::vector<std::string> sceneNames) {
    Debugger::Log("加载新场景:{0}", sceneNames.size());
    std::vector<LoadingData> records;
    for (const std::string& name : sceneNames) {
        // The load starts before the LoadingData constructor looks the scene up, because arguments
        // are evaluated first. A record whose m_scene is empty after the wait stands for a failed
        // load.
        records.emplace_back(name, Scenes::LoadAsync(name, LoadMode::Additive));
        records.back().m_async->allowActivation = false;
    }
    auto read = WaitForProgress(records, SceneOperation::HeldProgress);
    co_await read;
    const auto unread =
        std::ranges::find_if(records, [](const LoadingData& record) { return !record.m_scene; });
    if (unread != records.end()) {
        // The others are not woken: nothing of a set of scenes that lacks one may run, nor leave
        // singletons of its own behind.
        std::vector<LoadingData> dropped;
        for (const LoadingData& record : records) {
            if (record.m_scene) {
                dropped.emplace_back(record.m_sceneName, Scenes::UnloadAsync(record.m_sceneName));
            }
        }
        auto gone = WaitForProgress(dropped, 1);
        co_await gone;
        // The iterator is still valid after the waits, since records is not changed once it has
        // been filled.
        throw std::runtime_error("the switch lacks the scene " + unread->m_sceneName);
    }

    Debugger::Log("[vrom]准备完成场景加载");
    m_screen->SetSliderValue(0.5f);
    // What creation hooks and first runs make without a parent must not go with the loading scene.
    Scenes::SetActiveOnceLoaded(records.front().m_scene);
    for (const LoadingData& record : records) {
        record.m_async->allowActivation = true;
    }
    auto loaded = WaitForProgress(records, 1);
    co_await loaded;
    // Checked a second time because a scene that was read may still be lost while it is activated.
    for (const LoadingData& record : records) {
        if (!record.m_scene) {
            throw std::runtime_error("the switch lost the scene " + record.m_sceneName);
        }
    }
    Debugger::Log("[vrom]完成新场景加载:{0}", sceneNames.size());
    // Only now, so that what the old scenes and the new ones both use is read once.
    Resources::UnloadUnused();
    m_screen->SetSliderValue(0.8f);
}

// Also runs after a failed switch. The screen goes with its scene, so ShowLoadingScreen looks
// m_screen up afresh for each switch.
Routine SceneChangeController::RemoveLoadingScreen() {
    Debugger::Log("[vrom]卸载loading场景");
    const auto unload = Scenes::UnloadAsync(m_loadingSceneName);
    while (!unload->IsDone()) {
        Debugger::Log("LoadingScene:progress:{0},isDone:{1}", unload->Progress(), unload->IsDone());
        co_await NextFrame();
    }
}

}  // namespace dralm
