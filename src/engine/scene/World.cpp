/*
 * Runs the life of scenes and components. Loads and unloads are queued as requests, which
 * AdvanceSceneOperations carries out; Activate then marks a scene loaded and settles its
 * components. A component queued for its first run passes through RunFirstRuns into the three hook
 * lists, which RunHooks walks and prunes. Destruction is queued as well and takes effect in
 * DestroyQueued, which runs the hooks before it removes anything. One instance at a time is
 * reachable through Current().
 */
#include "engine/scene/World.h"

#include "engine/assets/Resources.h"
#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

World* g_current = nullptr;

}  // namespace

World::World() {
    if (g_current) {
        throw std::logic_error("only one engine can run at a time");
    }
    g_current = this;
    m_kept.m_loaded = true;
}

World::~World() {
    g_current = nullptr;
}

World& World::Current() {
    if (!g_current) {
        throw std::logic_error("no engine is running");
    }
    return *g_current;
}

// Prefers the scene that was set active, then the first loaded one in m_scenes, then the kept
// scene, which the constructor marks loaded. The caller therefore gets a scene even before the
// first load.
Scene& World::ActiveScene() {
    if (m_active) {
        return *m_active;
    }
    for (const auto& scene : m_scenes) {
        if (scene->IsLoaded()) {
            return *scene;
        }
    }
    return m_kept;
}

std::vector<Ref<Scene>> World::AllScenes() const {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : m_scenes) {
        scenes.emplace_back(scene.get());
    }
    return scenes;
}

std::shared_ptr<SceneOperation> World::RequestLoad(const std::string& name, LoadMode mode,
                                                   bool atOnce) {
    // The scene takes its place in m_scenes at once, still empty and not loaded, so the order of
    // scenes follows the order of requests and not the time each one is activated.
    Scene* scene = m_scenes.emplace_back(std::make_unique<Scene>(name)).get();
    m_requests.push_back({std::make_shared<SceneOperation>(), scene, mode, false, atOnce});
    return m_requests.back().operation;
}

std::shared_ptr<SceneOperation> World::RequestUnload(const std::string& name) {
    // When no scene matches, request.scene stays empty. Advance then unloads nothing but still
    // finishes the operation, so whoever waits for it goes on.
    Request request{std::make_shared<SceneOperation>(), {}, LoadMode::Additive, true, true};
    // A name may be loaded twice; each request takes a scene of its own.
    for (const auto& scene : m_scenes) {
        const bool taken = std::ranges::any_of(m_requests, [&](const Request& other) {
            return other.unload && other.scene == scene.get();
        });
        if (scene->Name() == name && !taken) {
            request.scene = scene.get();
            break;
        }
    }
    return m_requests.emplace_back(request).operation;
}

Scene& World::AddScene(const std::string& name, const DataNode& source) {
    // The scene is built apart and joins m_scenes only afterwards, so an exception from the
    // builder reaches the caller and leaves the list as it was.
    auto built = std::make_unique<Scene>(name);
    SceneBuilder().BuildScene(source, *built);
    Scene& scene = *m_scenes.emplace_back(std::move(built));
    Activate(scene, LoadMode::Additive);
    return scene;
}

void World::AdvanceSceneOperations() {
    // The count is fixed up front: a request added during this pass waits for the next call. The
    // copy below is needed because such an addition can move the vector's elements.
    for (std::size_t i = 0, count = m_requests.size(); i < count; ++i) {
        Request request = m_requests[i];  // hooks may add requests
        Advance(request);
    }
    std::erase_if(m_requests, [](const Request& request) { return request.operation->IsDone(); });
}

void World::Advance(Request& request) {
    SceneOperation& operation = *request.operation;
    // A progress of 0 means the scene has not been read. Unless atOnce is set, one call reads it
    // and a later one activates it, as soon as allowActivation permits. With atOnce both happen in
    // the same call.
    const bool unread = operation.Progress() == 0;
    // A scene that cannot be read is taken out of m_scenes again, along with anything the builder
    // had already put into it, and its operation finishes like any other.
    if (request.unload || !request.scene || (unread && !Read(*request.scene))) {
        Unload({request.scene});
        operation.Finish();
        return;
    }
    operation.SetProgress(SceneOperation::HeldProgress);
    if (request.atOnce || (!unread && operation.allowActivation)) {
        Activate(*request.scene, request.mode);
        operation.Finish();
    }
}

// Turns a missing scene and any std::exception from reading or building into one report and a
// false result, so that a bad scene does not stop the requests behind it.
bool World::Read(Scene& scene) {
    try {
        const auto bytes = Scenes::Read(scene.Name());
        if (!bytes) {
            throw std::runtime_error("there is no such scene");
        }
        SceneBuilder().BuildScene(DataNode::FromBytes(*bytes, scene.Name()), scene);
        return true;
    } catch (const std::exception& error) {
        Resources::Refused().Raise(SceneBuilder::SceneFile(scene.Name()), error.what());
        Log::Error(Format("The scene \"{0}\" cannot be loaded: {1}", scene.Name(), error.what()));
        return false;
    }
}

void World::Activate(Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Single) {
        std::vector<Ref<Scene>> others = AllScenes();
        // Scenes that are not loaded yet are spared. That includes the one being activated, whose
        // flag is set further down, and others whose load is still pending.
        std::erase_if(others, [](const Ref<Scene>& other) { return !other->IsLoaded(); });
        Unload(others);
    }
    if (mode == LoadMode::Single || m_nextActive == &scene) {
        m_active = &scene;
    }
    scene.m_loaded = true;
    // Every root is marked before the first component settles, so the components are gathered in
    // full first, and a root added while they settle cannot disturb the loop over m_roots.
    std::vector<Component*> components;
    for (const auto& root : scene.m_roots) {
        root->MarkActivity(components);
    }
    for (Component* component : components) {
        component->Settle();
    }
    Scenes::Loaded().Raise(scene, mode);
}

// Empties each scene, then drops it from m_scenes. The kept and template scenes are members and
// not in that list, so they are emptied but live on. DestroyQueued also carries out any
// destruction that was queued earlier for other scenes.
void World::Unload(const std::vector<Ref<Scene>>& scenes) {
    for (const Ref<Scene>& scene : scenes) {
        // A destruction hook may leave new objects behind.
        while (scene && !scene->m_roots.empty()) {
            for (const Ref<SceneObject>& root : scene->Roots()) {
                QueueDestruction(root);
            }
            DestroyQueued();
        }
        std::erase_if(m_scenes, [&](const auto& other) { return scene == other.get(); });
    }
}

void World::RunFirstRuns() {
    // Goes by index and reads the size anew each time, since a first run may queue further
    // components. Those get their turn in this same pass.
    for (std::size_t i = 0; i < m_awaitingFirstRun.size(); ++i) {
        Component* component = m_awaitingFirstRun[i].Get();
        // A component that is not running is dropped from the queue, and m_hasRun keeps one that
        // was queued twice from entering the hook lists twice.
        if (!component || !component->m_running || component->m_hasRun) {
            continue;
        }
        component->m_hasRun = true;
        // It enters all three lists whether or not it uses the hooks; RunHooks weeds it out later.
        m_physicsHooks.emplace_back(component);
        m_frameHooks.emplace_back(component);
        m_lateHooks.emplace_back(component);
        Guarded([&] { component->OnFirstRun(); });
    }
    m_awaitingFirstRun.clear();
}

void World::RunHooks(std::vector<Ref<Component>>& list, void (Component::*hook)(),
                     bool Component::*used) {
    // Must come before the loop: first runs append to the list being walked, which would
    // invalidate the iteration.
    RunFirstRuns();
    std::size_t kept = 0;
    for (const Ref<Component>& entry : list) {
        Component* component = entry.Get();
        if (component && component->m_running) {
            Guarded([&] { (component->*hook)(); });
        }
        // Compacts the list in place and in order: of A, B and C, where B does not use the hook, A
        // and C move to places 0 and 1 and the list shrinks to 2. A component that is merely not
        // running keeps its place. The flag is read after the call, so a change the hook makes to
        // it counts at once.
        if (component && component->*used) {
            list[kept++] = entry;
        }
    }
    list.resize(kept);
}

void World::RunPhysicsHooks() {
    RunHooks(m_physicsHooks, &Component::OnPhysicsStep, &Component::m_usesPhysicsStep);
}

void World::RunFrameHooks() {
    RunHooks(m_frameHooks, &Component::OnFrame, &Component::m_usesFrame);
}

void World::RunLateHooks() {
    RunHooks(m_lateHooks, &Component::OnLateFrame, &Component::m_usesLateFrame);
}

void World::Retire(Component& component) {
    // One component can be gathered twice in a pass, for instance when both it and its object are
    // doomed. The exchange lets only the first call through, so OnDestroy runs once.
    if (std::exchange(component.m_destroyed, true)) {
        return;
    }
    component.StopAllRoutines();
    component.Settle();
    if (component.m_created) {
        Guarded([&] { component.OnDestroy(); });
    }
}

// Retires in passes until one finds nothing new, then removes. If the OnDestroy of A dooms B, the
// first pass retires A, the second B, and the third finds nothing and ends the loop.
void World::DestroyQueued() {
    // All hooks first, and again for whatever they add, so that each finds its neighbours whole.
    for (bool retiredAny = true; retiredAny;) {
        std::vector<Component*> components;
        for (const Ref<SceneObject>& doomed : m_doomedObjects) {
            for (SceneObject* object :
                 doomed ? doomed->SelfAndDescendants() : std::vector<SceneObject*>()) {
                for (const auto& component : object->m_components) {
                    components.push_back(component.get());
                }
            }
        }
        for (const Ref<Component>& doomed : m_doomedComponents) {
            components.push_back(doomed.Get());
        }
        // Drops references that have become empty and what earlier passes retired; without this
        // the loop would not end, as the doomed lists are gathered afresh each time.
        std::erase_if(components, [](Component* each) { return !each || each->m_destroyed; });
        for (Component* component : components) {
            Retire(*component);
        }
        retiredAny = !components.empty();
    }
    // What a destructor dooms from here on has had no hooks yet, so it waits for the next call.
    const auto retiredComponents = std::exchange(m_doomedComponents, {});
    const auto retiredObjects = std::exchange(m_doomedObjects, {});
    m_routines.Sweep();
    for (const Ref<Component>& doomed : retiredComponents) {
        // A transform is not taken off its object by itself, because Transform::Invalidate follows
        // each child's m_transform without a check.
        if (doomed && !doomed.As<Transform>()) {
            std::erase_if(doomed->Object().m_components,
                          [&](const auto& component) { return doomed == component.get(); });
        }
    }
    for (const Ref<SceneObject>& doomed : retiredObjects) {
        if (doomed) {
            doomed->Detach();
        }
    }
}

template <class Hook> void World::ReportToAll(Hook hook) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        if (component->m_running) {
            Guarded([&] { hook(*component); });
        }
    }
}

void World::ReportPause(bool paused) {
    ReportToAll([=](Component& component) { component.OnAppPause(paused); });
}

void World::ReportFocus(bool focused) {
    ReportToAll([=](Component& component) { component.OnAppFocus(focused); });
}

void World::ReportQuit() {
    ReportToAll([](Component& component) { component.OnAppQuit(); });
}

void World::TearDown() {
    std::vector<Ref<Scene>> scenes = AllScenes();
    // The newest scenes go first. The kept objects outlast them, so hooks in ordinary scenes can
    // still reach those.
    std::ranges::reverse(scenes);
    Unload(scenes);
    // Asleep from here on: what a destruction hook still creates gets no hooks, so this ends.
    m_kept.m_loaded = false;
    Unload({&m_kept, &m_templates});
    m_routines.Sweep();
}

}  // namespace dralm
