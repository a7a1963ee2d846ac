#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scenes.h"

namespace dralm {

/// Makes objects from expanded sources (see SceneSource) or from other objects. They stay asleep:
/// no hook runs here.
class SceneBuilder {
public:
    static constexpr std::string_view TemplateExtension = ".template";
    /// Where a baked scene lies below the assets folder.
    static std::string SceneFile(const std::string& name) { return "Scenes/" + name + ".scene"; }

    void BuildScene(const DataNode& source, Scene& scene);
    /// `made` learns the root before any field is read, so that templates may name each other.
    void BuildObject(const DataNode& source, Scene& scene, Ref<SceneObject>& made);
    /// Runs Component::Validate on all that was built.
    void Validate() const;

    static SceneObject& Copy(const SceneObject& original, SceneObject* parent);
    static void Wake(SceneObject& object) { object.RefreshActivity(); }

private:
    struct Pending {
        Component* component;
        DataNode fields;
    };
    using Pairs = std::vector<std::pair<Component*, Component*>>;

    SceneObject& MakeObject(const DataNode& source, SceneObject* parent, Scene& scene);
    void ReadFields() const;
    static SceneObject& CopyTree(const SceneObject& original, SceneObject* parent, CopyMap& map,
                                 Pairs& components);

    std::vector<Pending> m_pending;
};

}  // namespace dralm
