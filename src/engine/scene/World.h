#pragma once

#include <memory>
#include <vector>

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scenes.h"

namespace dralm {

/// Owns the scenes and calls the hooks of their components. It is the engine's own: game code uses
/// Scenes, SceneObject and Component.
class World {
public:
    World();
    World(const World&) = delete;
    ~World();

    /// Throws when no engine runs.
    static World& Current();

    Scene& KeptScene() { return m_kept; }
    /// Holds the templates. It is never loaded, so nothing in it runs.
    Scene& TemplateScene() { return m_templates; }
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { m_active = &scene; }
    void SetNextActiveScene(Ref<Scene> scene) { m_nextActive = scene; }
    std::vector<Ref<Scene>> AllScenes() const;
    RoutineScheduler& Routines() { return m_routines; }

    std::shared_ptr<SceneOperation> RequestLoad(const std::string& name, LoadMode mode,
                                                bool atOnce);
    std::shared_ptr<SceneOperation> RequestUnload(const std::string& name);
    /// Adds a scene from its expanded source, with its creation hooks, inside this call.
    Scene& AddScene(const std::string& name, const DataNode& source);

    void QueueFirstRun(Component& component) { m_awaitingFirstRun.emplace_back(&component); }
    void QueueDestruction(Ref<SceneObject> object) { m_doomedObjects.push_back(object); }
    void QueueDestruction(Ref<Component> component) { m_doomedComponents.push_back(component); }

    // The steps of a frame.
    void AdvanceSceneOperations();
    void RunFirstRuns();
    void RunPhysicsHooks();
    void RunFrameHooks();
    void RunLateHooks();
    void DestroyQueued();

    void ReportPause(bool paused);
    void ReportFocus(bool focused);
    void ReportQuit();
    /// Destroys every object, with its hooks.
    void TearDown();

private:
    struct Request {
        std::shared_ptr<SceneOperation> operation;
        Ref<Scene> scene;
        LoadMode mode = LoadMode::Additive;
        bool unload = false;
        bool atOnce = false;
    };

    void Advance(Request& request);
    bool Read(Scene& scene);
    void Activate(Scene& scene, LoadMode mode);
    void Unload(const std::vector<Ref<Scene>>& scenes);
    void RunHooks(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                  bool Component::*used);
    template <class Hook> void ReportToAll(Hook hook);
    static void Retire(Component& component);

    Scene m_templates{"(templates)"};
    Scene m_kept{"(kept)"};
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Ref<Scene> m_active;
    Ref<Scene> m_nextActive;
    std::vector<Request> m_requests;
    RoutineScheduler m_routines;

    std::vector<Ref<Component>> m_awaitingFirstRun;
    std::vector<Ref<Component>> m_physicsHooks;
    std::vector<Ref<Component>> m_frameHooks;
    std::vector<Ref<Component>> m_lateHooks;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
};

}  // namespace dralm
