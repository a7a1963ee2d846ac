// The scenes that are loaded, and the loading and unloading of them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AsyncOperation.h"
#include "engine/scene/Component.h"

namespace dralm {

class AssetBundle;

class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    /// False while the load is under way.
    bool IsLoaded() const { return m_loaded; }
    std::vector<Ref<SceneObject>> Roots() const;

private:
    friend class SceneBuilder;
    friend class SceneObject;
    friend class World;

    std::string m_name;
    bool m_loaded = false;
    std::vector<std::unique_ptr<SceneObject>> m_roots;
};

DRALM_ENUM(LoadMode, Single, Additive);

class SceneOperation final : public AsyncOperation {
public:
    /// Where a load's progress stays while its activation is held back.
    static constexpr float HeldProgress = 0.9f;

    bool allowActivation = true;
};

namespace Scenes {

/// Whether the build has a scene of that name.
bool Exists(const std::string& name);
/// The scenes of the bundle can be loaded by name from now on, and hide those of the build.
void AddBundle(const std::shared_ptr<AssetBundle>& bundle);
/// The baked form of a scene.
std::optional<std::string> Read(const std::string& name);

/// The scene is read at the start of the next frame and comes alive at the start of the one after,
/// or once activation is allowed. Single mode then replaces all other scenes. For an unknown or
/// damaged scene an error is logged, the operation ends and no scene changes.
std::shared_ptr<SceneOperation> LoadAsync(const std::string& name, LoadMode mode);
/// Takes effect at the start of the next frame.
void Load(const std::string& name, LoadMode mode = LoadMode::Single);
/// Takes effect at the start of the next frame.
std::shared_ptr<SceneOperation> UnloadAsync(const std::string& name);

/// In the order of their requests, those still loading included.
std::vector<Ref<Scene>> All();
Ref<Scene> Find(const std::string& name);

/// The scene that receives new objects without a parent; never empty.
Ref<Scene> Active();
/// False for a scene that is not loaded.
bool SetActive(Ref<Scene> scene);
/// Makes a scene that is still loading the active one just before its creation hooks.
void SetActiveOnceLoaded(Ref<Scene> scene);

/// Raised after a scene's creation hooks and before its first runs.
Event<Scene&, LoadMode>& Loaded();

/// Every object, those kept across loads first, each root depth first. For searches, not for every
/// frame. The pointers are good until the end of the frame.
std::vector<SceneObject*> Objects(bool includeHidden = false);

/// The first shown object of that name.
Ref<SceneObject> FindObject(std::string_view name);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

template <class T> Ref<T> FindComponent(bool includeHidden = false) {
    for (const SceneObject* object : Objects(includeHidden)) {
        if (T* found = object->FindComponent<T>()) {
            return found;
        }
    }
    return {};
}

template <class T> std::vector<Ref<T>> FindComponents(bool includeHidden = false) {
    std::vector<Ref<T>> found;
    for (const SceneObject* object : Objects(includeHidden)) {
        object->ForEachComponent<T>([&](T& component) { found.emplace_back(&component); });
    }
    return found;
}

}  // namespace Scenes
}  // namespace dralm
