/*
 * Finds scenes by name and searches the objects in them. Scene data comes from the added bundles
 * or else from the build's resources, while loading, unloading and the choice of the active scene
 * are passed to the current World. The object searches go through Objects, which gathers a new
 * list on each call.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/PerRun.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/World.h"

namespace dralm {

std::vector<Ref<SceneObject>> Scene::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : m_roots) {
        roots.emplace_back(root.get());
    }
    return roots;
}

namespace Scenes {

namespace {

// Kept in the order of adding, which is the order of search: if two bundles hold the same scene,
// the earlier one wins.
PerRun<std::vector<std::shared_ptr<AssetBundle>>> g_bundles;

}  // namespace

bool Exists(const std::string& name) {
    // Fetches the whole scene just to answer, so this costs as much as Read.
    return Read(name).has_value();
}

void AddBundle(const std::shared_ptr<AssetBundle>& bundle) {
    // Null and bundles already listed are ignored.
    if (bundle && std::ranges::count(*g_bundles, bundle) == 0) {
        g_bundles->push_back(bundle);
    }
}

std::optional<std::string> Read(const std::string& name) {
    const std::string file = SceneBuilder::SceneFile(name);
    for (const auto& bundle : *g_bundles) {
        if (const std::string* bytes = bundle->Find(file)) {
            return *bytes;
        }
    }
    return Resources::ReadFile(file);
}

std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadMode mode) {
    return World::Current().RequestLoad(name, mode, false);
}

void Load(const std::string& name, LoadMode mode) {
    // Differs from LoadAsync only in the last argument, and in dropping the operation, so the
    // caller cannot hold activation back.
    World::Current().RequestLoad(name, mode, true);
}

std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name) {
    return World::Current().RequestUnload(name);
}

std::vector<Ref<Scene>> All() {
    return World::Current().AllScenes();
}

Ref<Scene> Find(const std::string& name) {
    // The first match in request order, which may be a scene that is still loading.
    for (const Ref<Scene>& scene : All()) {
        if (scene->Name() == name) {
            return scene;
        }
    }
    return {};
}

Ref<Scene> Active() {
    return &World::Current().ActiveScene();
}

bool SetActive(Ref<Scene> scene) {
    // For a scene that is still loading there is SetActiveOnceLoaded.
    if (!scene || !scene->IsLoaded()) {
        return false;
    }
    World::Current().SetActiveScene(*scene);
    return true;
}

void SetActiveOnceLoaded(Ref<Scene> scene) {
    World::Current().SetNextActiveScene(scene);
}

Event<Scene&, LoadMode>& Loaded() {
    static PerRun<Event<Scene&, LoadMode>> event;
    return *event;
}

std::vector<SceneObject*> Objects(bool includeHidden) {
    std::vector<Ref<Scene>> scenes = All();
    // Put in front by hand to give the promised order, with kept objects first.
    scenes.insert(scenes.begin(), &World::Current().KeptScene());
    std::vector<SceneObject*> objects;
    for (const Ref<Scene>& scene : scenes) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            // The root's own flag is tested here because SelfAndDescendants lists its starting
            // object even when hidden.
            if (scene->IsLoaded() && (includeHidden || root->IsActive())) {
                const std::vector<SceneObject*> below = root->SelfAndDescendants(includeHidden);
                objects.insert(objects.end(), below.begin(), below.end());
            }
        }
    }
    return objects;
}

Ref<SceneObject> FindObject(std::string_view name) {
    // Hidden objects are left out by default, and so is all that lies below them.
    for (SceneObject* object : Objects()) {
        if (object->Name() == name) {
            return object;
        }
    }
    return {};
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* object : Objects()) {
        if (object->Tag() == tag) {
            found.emplace_back(object);
        }
    }
    return found;
}

}  // namespace Scenes
}  // namespace dralm
