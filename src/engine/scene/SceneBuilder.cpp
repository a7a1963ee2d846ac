/*
 * Builds sleeping objects from content and copies existing ones, in two passes each. The first
 * makes all objects and components; the second fills the fields, so that a reference can point to
 * something that comes later in the source or tree. Names in content are resolved by
 * ResolveReference, starting at the object that holds the field. LoadTemplate keeps one built root
 * per path, and Instantiate copies an object and wakes the copy.
 */
#include "engine/scene/SceneBuilder.h"

#include <map>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/Callback.h"
#include "engine/core/Format.h"
#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace dralm {
namespace {

PerRun<std::map<std::string, Ref<SceneObject>>> g_templates;
PerRun<std::map<std::string, std::string>> g_damagedTemplates;  // by path, the reason

// One capital letter anywhere makes a key a component, so "Door" is a component and "position" a
// property of the object.
bool NamesComponent(const std::string& key) {
    return key.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != key.npos;
}

// Searches outwards: below the object, then the object itself, then the same for each ancestor,
// and last the scene's roots in order. A near match thus wins over one of the same name elsewhere.
Ref<SceneObject> FindNearest(SceneObject& from, const std::string& name) {
    for (SceneObject* scope = &from; scope; scope = scope->Parent().Get()) {
        if (const Ref<SceneObject> found = scope->FindDescendant(name)) {
            return found;
        }
        if (scope->Name() == name) {
            return scope;
        }
    }
    if (&from.GetScene() == &World::Current().TemplateScene()) {
        return {};  // its other roots are other templates
    }
    for (const Ref<SceneObject>& root : from.GetScene().Roots()) {
        if (const auto found = root->Name() == name ? root : root->FindDescendant(name)) {
            return found;
        }
    }
    return {};
}

// Takes "@path" for a template, otherwise names split by "/". Only the first part is searched
// outwards; later ones may lie at any depth below what was found. In "../Door" the parent comes
// first, then a Door below it. Once a part finds nothing, the result stays empty.
Ref<SceneObject> FindNamed(const std::string& path, SceneObject* from) {
    if (path.starts_with('@')) {
        return LoadTemplate(path.substr(1));
    }
    Ref<SceneObject> found = from;
    bool first = true;
    for (const std::string& name : Split(path, "/")) {
        if (found && name != ".") {
            found = name == ".." ? found->Parent()
                    : first      ? FindNearest(*found, name)
                                 : found->FindDescendant(name);
        }
        first = false;
    }
    return found;
}

}  // namespace

Tracked* detail::ResolveReference(const DataNode& node, const FieldScope& scope,
                                  bool (*accepts)(Tracked*), const std::type_info& type) {
    // An empty text is a deliberate null, whereas a name that finds nothing is a failure.
    if (node.Text().empty()) {
        return nullptr;
    }
    SceneObject* object = FindNamed(node.Text(), scope.object).Get();
    if (!object) {
        node.Fail(Format("there is no object \"{0}\"", node.Text()));
    }
    // The object itself is tried before its components, of which the first that fits is taken.
    if (accepts(object)) {
        return object;
    }
    for (const auto& component : object->Components()) {
        if (accepts(component.get())) {
            return component.get();
        }
    }
    node.Fail(Format("the object \"{0}\" has no {1}", object->Path(), TypeName(type)));
}

void SceneBuilder::BuildScene(const DataNode& source, Scene& scene) {
    for (const DataNode& object : source.At("objects").List()) {
        MakeObject(object, nullptr, scene);
    }
    ReadFields();
}

void SceneBuilder::BuildObject(const DataNode& source, Scene& scene, Ref<SceneObject>& made) {
    // Stored before the fields are read, so that a template which refers to its own path finds
    // this root instead of loading itself again.
    made = &MakeObject(source, nullptr, scene);
    ReadFields();
}

// Separate from building: neither BuildScene nor BuildObject calls it, and it needs the fields to
// have been read.
void SceneBuilder::Validate() const {
    for (const Pending& pending : m_pending) {
        BlameOn(pending.fields, [&] { pending.component->Validate(); });
    }
}

SceneObject& SceneBuilder::MakeObject(const DataNode& source, SceneObject* parent, Scene& scene) {
    SceneObject& object = SceneObject::MakeAsleep("", parent, scene);
    const DataNode* layer = source.Find("layer");
    // An object without a layer takes its parent's, already settled because parents are made
    // first; a root falls back to 0.
    object.m_layer = layer ? Layers::Read(*layer) : parent ? parent->m_layer : 0;
    Transform& transform = object.GetTransform();
    for (const DataNode& entry : source.Map()) {
        if (NamesComponent(entry.key)) {
            // Text after "#" only tells keys apart, so "Door" and "Door#2" in one object both make
            // a Door.
            const std::string type = entry.key.substr(0, entry.key.find('#'));
            Pending pending{&object.Attach(ClassRegistry<Component>::Find(type, entry)), entry};
            if (const DataNode enabled = pending.fields.Take("enabled"); !enabled.IsNull()) {
                ReadField(pending.component->m_enabled, enabled);
            }
            m_pending.push_back(std::move(pending));
        } else if (entry.key == "name") {
            object.m_name = entry.Text();
        } else if (entry.key == "tag") {
            object.m_tag = entry.Text();
        } else if (entry.key == "active") {
            ReadField(object.m_active, entry);
        } else if (entry.key == "position") {
            transform.SetLocalPosition(ReadAs<Vec3>(entry));
        } else if (entry.key == "rotation") {
            transform.SetLocalRotation(ReadAs<Quat>(entry));
        } else if (entry.key == "scale") {
            transform.SetLocalScale(ReadAs<Vec3>(entry));
        } else if (entry.key != "layer" && entry.key != "children") {
            entry.Fail(Format("an object has no \"{0}\"", entry.key));
        }
    }
    // Children follow the object's own entries wherever their key stands, so parents' components
    // come before those of their children in m_pending.
    if (const DataNode* children = source.Find("children")) {
        for (const DataNode& child : children->List()) {
            MakeObject(child, &object, scene);
        }
    }
    return object;
}

void SceneBuilder::ReadFields() const {
    for (const Pending& pending : m_pending) {
        // The component's object is passed as the scope, from which names in its fields are
        // searched.
        FieldsOf(*pending.component).Read(pending.fields, {&pending.component->Object()});
    }
}

SceneObject& SceneBuilder::Copy(const SceneObject& original, SceneObject* parent) {
    // Copying below itself would add to the children that CopyTree is still walking.
    if (parent && parent->IsSelfOrBelow(original)) {
        throw std::logic_error("the object " + original.Name() + " cannot be copied into itself");
    }
    CopyMap map;
    Pairs components;
    SceneObject& copy = CopyTree(original, parent, map, components);
    // Waits for the whole tree, as remapping needs the complete map. If a component of the
    // original points to a child, the copied component then points to the copied child; the map
    // has no entries for objects outside the tree.
    for (const auto& [source, target] : components) {
        const Fields fields = FieldsOf(*target);
        fields.CopyFrom(FieldsOf(*source));
        fields.Remap(map);
    }
    return copy;
}

SceneObject& SceneBuilder::CopyTree(const SceneObject& original, SceneObject* parent, CopyMap& map,
                                    Pairs& components) {
    // The active scene is passed rather than the original's, because a template lies in the
    // template scene.
    SceneObject& copy = SceneObject::MakeAsleep(original.m_name, parent, *Scenes::Active());
    copy.m_tag = original.m_tag;
    copy.m_layer = original.m_layer;
    copy.m_active = original.m_active;
    map.Add(&original, &copy);
    for (const auto& source : original.m_components) {
        // A new object already has its transform, so that one is paired with the original's
        // instead of attaching a second.
        Component& target = source.get() == original.m_transform ? *copy.m_transform
                                                                 : copy.Attach(source->m_factory);
        target.m_enabled = source->m_enabled;
        map.Add(source.get(), &target);
        components.emplace_back(source.get(), &target);
    }
    for (const auto& child : original.m_children) {
        CopyTree(*child, &copy, map, components);
    }
    return copy;
}

Ref<SceneObject> LoadTemplate(const std::string& path) {
    // The reference stays valid while nested templates add entries, because a std::map does not
    // move its elements. A root that has since been destroyed reads as empty and is loaded again.
    Ref<SceneObject>& root = (*g_templates)[path];
    if (root) {
        return root;
    }
    const std::string file = path + std::string(SceneBuilder::TemplateExtension);
    if (const auto damaged = g_damagedTemplates->find(path); damaged != g_damagedTemplates->end()) {
        Resources::Refused().Raise(file, damaged->second);  // told once, refused every time
        return {};
    }
    const auto bytes = Resources::ReadFile(file);
    if (!bytes) {
        // A missing file is not noted as damaged, so the next call looks for it again.
        return {};
    }
    try {
        SceneBuilder().BuildObject(DataNode::FromBytes(*bytes, file),
                                   World::Current().TemplateScene(), root);
    } catch (const std::exception& error) {
        Resources::Refused().Raise(file, error.what());
        Log::Error(Format("The template \"{0}\" cannot be loaded: {1}", path, error.what()));
        (*g_damagedTemplates)[path] = error.what();
        // Empties the table entry as well, so that no later call returns the half-built object.
        Destroy(std::exchange(root, {}));
    }
    return root;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    // The original must exist, as it is dereferenced here; the parent may be empty.
    SceneObject& copy = SceneBuilder::Copy(*original, parent.Get());
    SceneBuilder::Wake(copy);
    return &copy;
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Vec3& position, const Quat& rotation,
                             Ref<SceneObject> parent) {
    SceneObject& copy = SceneBuilder::Copy(*original, parent.Get());
    // Placed before waking, so that code run by Wake finds the object where it belongs.
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetRotation(rotation);
    SceneBuilder::Wake(copy);
    return &copy;
}

}  // namespace dralm
