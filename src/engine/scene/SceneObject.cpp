/*
 * Keeps a tree of objects in which a parent's child list, or the scene's root list, holds the only
 * owning pointer, while m_parent and m_scene are plain back pointers. A move takes the owner out
 * with Detach, changes the back pointers and puts it into the list that Siblings then names.
 * Setting the own flag or the parent ends in RefreshActivity, which updates the cached
 * m_activeInHierarchy flags of the subtree and then settles the components concerned.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Operations.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace dralm {

// `scene` is null for a child, which finds its scene through its parents. Exactly one of the two
// pointers is set, and Siblings and GetScene rely on that.
SceneObject::SceneObject(std::string name, SceneObject* parent, Scene* scene)
    : m_name(std::move(name)), m_parent(parent), m_scene(scene) {
    // Attach rather than Add: the transform becomes the first component but is not settled yet, so
    // the object stays asleep.
    m_transform = static_cast<Transform*>(&Attach(&detail::MakeComponent<Transform>));
}

// Defined here because the header only declares Component, and destroying the component list needs
// the whole type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::MakeAsleep(std::string name, SceneObject* parent, Scene& scene) {
    // std::make_unique cannot reach the private constructor.
    std::unique_ptr<SceneObject> object(
        new SceneObject(std::move(name), parent, parent ? nullptr : &scene));
    // The list is looked up while `object` still holds the pointer; the next line moves it away.
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    // With a parent the active scene is ignored, and the object belongs to its parent's scene.
    SceneObject& object = MakeAsleep(std::move(name), parent.Get(), *Scenes::Active());
    object.RefreshActivity();
    return &object;
}

void SceneObject::SetLayer(int layer) {
    // Keeps the layer within 0 to 31 by wrapping: 32 becomes 0 and -1 becomes 31.
    m_layer = layer & 31;
    m_transform->Invalidate();
}

std::string SceneObject::Path() const {
    return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetActive(bool active) {
    if (m_active != active) {
        m_active = active;
        // Below a hidden parent the effective state stays false, so the own flag changes but no
        // component is settled.
        RefreshActivity();
    }
}

Scene& SceneObject::GetScene() const {
    return m_parent ? m_parent->GetScene() : *m_scene;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    // The test includes the object itself, so it cannot become its own parent either. A cycle
    // would cut the branch off from its scene and make the walks up through the parents endless.
    if (parent && parent->IsSelfOrBelow(*this)) {
        throw std::logic_error("the object " + m_name + " cannot become its own descendant");
    }
    // Naming the present parent again changes nothing, not even the sibling index.
    if (parent.Get() != m_parent) {
        MoveTo(parent.Get(), GetScene(), keepWorldPose);
    }
}

void SceneObject::KeepAcrossLoads() {
    Scene& kept = World::Current().KeptScene();
    // An object anywhere in the kept scene stays where it is, even below a parent. Any other one
    // leaves its parent and takes its own children along.
    if (&GetScene() != &kept) {
        MoveTo(nullptr, kept, true);
    }
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : m_children) {
        children.emplace_back(child.get());
    }
    return children;
}

int SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    const auto self = std::ranges::find(siblings, this, &List::value_type::get);
    return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    List& siblings = Siblings();
    std::unique_ptr<SceneObject> self = Detach();
    // The size is read after Detach: of three siblings two are left, so index 9 is clamped to 2,
    // which is the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                    std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name == path.substr(0, slash)) {
            // The first child with the matching name decides. If two are called "Arm", only the
            // first is searched for "Hand".
            return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    // Breadth first, which makes the match the nearest one. The object itself is never a match.
    // The loop goes by index because push_back may move the queue's storage.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->m_children) {
            if (child->m_name == name) {
                return child.get();
            }
            queue.push_back(child.get());
        }
    }
    return {};
}

bool SceneObject::IsSelfOrBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsSelfOrBelow(ancestor));
}

std::vector<SceneObject*> SceneObject::SelfAndDescendants(bool includeHidden) const {
    std::vector<SceneObject*> objects;
    std::vector<SceneObject*> pending{const_cast<SceneObject*>(this)};
    while (!pending.empty()) {
        const List& children = objects.emplace_back(pending.back())->m_children;
        pending.pop_back();
        // Pushed in reverse so that the first child is popped first: A with the children B and D,
        // and C below B, gives A, B, C, D. A hidden child drops out with everything below it, but
        // the starting object is listed even when hidden.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (includeHidden || (*child)->m_active) {
                pending.push_back(child->get());
            }
        }
    }
    return objects;
}

bool SceneObject::Send(std::string_view operation, const std::string& argument) {
    const Operations operations(*this, operation);
    return operations.Call(argument);
}

Component& SceneObject::Attach(Factory factory) {
    Component& component = *m_components.emplace_back(factory());
    // Set only after the factory has returned, so a component's constructor cannot use its object
    // yet.
    component.m_object = this;
    component.m_factory = factory;
    return component;
}

Component& SceneObject::Add(Factory factory) {
    Component& component = Attach(factory);
    component.Settle();
    return component;
}

SceneObject::List& SceneObject::Siblings() const {
    return m_parent ? m_parent->m_children : m_scene->m_roots;
}

// The returned pointer is the sole owner, and dropping it destroys the object. The back pointers
// still name the old place until the caller changes them.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::MoveTo(SceneObject* parent, Scene& scene, bool keepWorldPose) {
    // The world pose is read first, since it depends on the parent that is about to change.
    const Vec3 position = m_transform->Position();
    const Quat rotation = m_transform->Rotation();
    const Vec3 scale = m_transform->WorldScale();
    std::unique_ptr<SceneObject> self = Detach();
    m_parent = parent;
    m_scene = parent ? nullptr : &scene;
    // Siblings follows the pointers just set, so this is the new list.
    Siblings().push_back(std::move(self));
    m_transform->Invalidate();
    if (keepWorldPose) {
        m_transform->SetPosition(position);
        m_transform->SetRotation(rotation);
        m_transform->SetWorldScale(scale);
    }
    // Last, so that hooks find the object in its new place and pose.
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // All flags are right before the first hook runs, since a hook may look at any of them.
    std::vector<Component*> affected;
    MarkActivity(affected);
    for (Component* component : affected) {
        component->Settle();
    }
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const bool active =
        m_active && (m_parent ? m_parent->m_activeInHierarchy : m_scene->IsLoaded());
    // Nothing below can have changed either, because a child's state depends only on its own flag
    // and this one. When a parent is hidden, a child that was hidden already ends the walk here
    // and is not settled again.
    if (active == m_activeInHierarchy) {
        return;
    }
    m_activeInHierarchy = active;
    for (const auto& component : m_components) {
        if (!active) {
            component->StopAllRoutines();
        }
        affected.push_back(component.get());
    }
    for (const auto& child : m_children) {
        child->MarkActivity(affected);
    }
}

void Destroy(Ref<SceneObject> object) {
    World::Current().QueueDestruction(object);
}

}  // namespace dralm
