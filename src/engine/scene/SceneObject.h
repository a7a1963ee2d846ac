#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace dralm {

class Component;
class Scene;
class Transform;

namespace detail {
template <class T> std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}
}  // namespace detail

/// A named node of a scene, with a transform, components and children. Its parent or scene owns it.
class SceneObject final : public Tracked {
public:
    /// A new empty object below the parent, or in the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    /// The names from the root down to this object, joined by slashes.
    std::string Path() const;

    /// The object's own flag, whatever its parents' are.
    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Hooks run inside this call. Hiding an object stops its routines and those of its children.
    void SetActive(bool active);

    Transform& GetTransform() const { return *m_transform; }
    Scene& GetScene() const;

    Ref<SceneObject> Parent() const { return m_parent; }
    /// Without a parent the object becomes a root of its scene.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// Moves the object, as a root, out of reach of scene loads.
    void KeepAcrossLoads();
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    /// A copy of the list, safe to walk while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    /// A child by name, or a deeper one by a path such as "Arm/Hand".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The nearest object of that name at any depth below this one.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    bool IsSelfOrBelow(const SceneObject& ancestor) const;

    /// Its creation hook runs inside this call when the object is shown.
    template <class T> Ref<T> AddComponent() {
        return static_cast<T*>(&Add(&detail::MakeComponent<T>));
    }
    template <class T> Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T> T* FindComponent() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> Ref<T> GetComponent() const { return FindComponent<T>(); }

    /// Calls `visit(T&)` for each component that is a T. The visit may add components.
    template <class T, class Visit> void ForEachComponent(Visit&& visit) const {
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            if (T* found = dynamic_cast<T*>(m_components[i].get())) {
                visit(*found);
            }
        }
    }

    /// Searches this object and then its children, depth first.
    template <class T> Ref<T> GetComponentInChildren(bool includeHidden = false) const {
        Ref<T> found = GetComponent<T>();
        for (std::size_t i = 0; !found && i < m_children.size(); ++i) {
            if (includeHidden || m_children[i]->m_active) {
                found = m_children[i]->GetComponentInChildren<T>(includeHidden);
            }
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeHidden = false) const {
        std::vector<Ref<T>> found;
        for (const SceneObject* object : SelfAndDescendants(includeHidden)) {
            object->ForEachComponent<T>([&](T& component) { found.emplace_back(&component); });
        }
        return found;
    }
    /// Searches this object and then its parents.
    template <class T> Ref<T> GetComponentInParents() const {
        const Ref<T> found = GetComponent<T>();
        return found || !m_parent ? found : m_parent->GetComponentInParents<T>();
    }

    /// Depth first. The pointers are good until the end of the frame.
    std::vector<SceneObject*> SelfAndDescendants(bool includeHidden = true) const;

    /// Calls the operation of that name on every component that exposes one. False when none does.
    bool Send(std::string_view operation, const std::string& argument = "");

private:
    friend class SceneBuilder;
    friend class Transform;
    friend class World;

    using Factory = std::unique_ptr<Component> (*)();
    using List = std::vector<std::unique_ptr<SceneObject>>;

    SceneObject(std::string name, SceneObject* parent, Scene* scene);

    /// A new object that stays asleep, without hooks, until RefreshActivity.
    static SceneObject& MakeAsleep(std::string name, SceneObject* parent, Scene& scene);

    Component& Attach(Factory factory);
    Component& Add(Factory factory);
    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(SceneObject* parent, Scene& scene, bool keepWorldPose);
    void RefreshActivity();
    void MarkActivity(std::vector<Component*>& affected);

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    bool m_active = true;
    bool m_activeInHierarchy = false;
    SceneObject* m_parent = nullptr;
    Scene* m_scene = nullptr;  // of a root only
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    List m_children;
};

/// Destroys the object and its children at the end of the frame.
void Destroy(Ref<SceneObject> object);

/// The root of a template, which never runs itself; empty when there is none at that path.
Ref<SceneObject> LoadTemplate(const std::string& path);

/// Copies a template or any other object, keeping its local pose. References into the original lead
/// into the copy. The copy's creation hooks run inside this call.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
/// The same at a world pose, which the creation hooks already see.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Vec3& position, const Quat& rotation,
                             Ref<SceneObject> parent = {});

/// Copies the component's object and returns the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = {}) {
    return Instantiate(&original->Object(), parent)->template GetComponent<T>();
}
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, const Vec3& position, const Quat& rotation,
                   Ref<SceneObject> parent = {}) {
    return Instantiate(&original->Object(), position, rotation, parent)->template GetComponent<T>();
}

}  // namespace dralm
