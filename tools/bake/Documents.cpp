// Scenes, templates, data assets and plain texts.
#include <map>

#include "bake/Bake.h"
#include "engine/assets/DataAsset.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneSource.h"

namespace dralm::bake {
namespace {

using Visit = Callback<void(const Source&, const DataNode&)>;

// Gathers all the templates before expanding the first, so that one may build on another whatever
// the order of the files. Both the Write and the Check step go through here and so see the same
// expanded nodes.
void ForEachExpanded(Bake& bake, const Visit& onTemplate, const Visit& onScene) {
    std::map<std::string, DataNode> templates;
    // The right side of the assignment is evaluated first, so a file whose Yaml() throws leaves no
    // entry behind.
    bake.ForEach("templates", ".yaml",
                 [&](const Source& source) { templates[source.path] = source.Yaml(); });
    // Gives null for an unknown path. The pointers stay valid because the map no longer changes
    // after the pass above.
    const auto lookup = [&](const std::string& path) {
        return templates.contains(path) ? &templates.at(path) : nullptr;
    };
    bake.ForEach("templates", ".yaml", [&](const Source& source) {
        // A template that needs arguments cannot stand alone. It is skipped here, yet lookup still
        // offers it to the templates and scenes that are expanded.
        if (lookup(source.path) && !SceneSource::NeedsArguments(*lookup(source.path))) {
            onTemplate(source, SceneSource::ExpandTemplate(source.path, lookup));
        }
    });
    bake.ForEach("scenes", ".yaml", [&](const Source& source) {
        onScene(source, SceneSource::ExpandScene(source.Yaml(), lookup));
    });
}

void WriteDocuments(Bake& bake) {
    ForEachExpanded(
        bake,
        [&](const Source& source, const DataNode& object) {
            bake.Write(source.path + std::string(SceneBuilder::TemplateExtension),
                       object.ToBytes());
        },
        [&](const Source& source, const DataNode& scene) {
            // Sub-folders only tidy the sources: a scene is known by its file's name.
            const std::string name = source.path.substr(source.path.rfind('/') + 1);
            // "Town/Market" gives "Market". Without a slash rfind returns npos, npos + 1 wraps to
            // 0 and the whole path is kept.
            bake.Write(SceneBuilder::SceneFile(name), scene.ToBytes());
        });
    bake.ForEach("data", ".yaml", [&](const Source& source) {
        bake.Write(source.path + std::string(DataAsset::Extension), source.Yaml().ToBytes());
    });
    // Both kinds get the same asset extension, so a .txt and an .xml must differ in their paths.
    for (const char* extension : {".txt", ".xml"}) {
        bake.ForEach("texts", extension, [&](const Source& source) {
            bake.Write(source.path + std::string(TextAsset::Extension), source.Read());
        });
    }
}

/// Builds everything as the game would, but from the sources, so that an error names its line.
void CheckDocuments(Bake& bake) {
    // The built asset is dropped at once: what counts is whether FromNode fails.
    bake.ForEach("data", ".yaml", [](const Source& source) { DataAsset::FromNode(source.Yaml()); });
    ForEachExpanded(
        bake,
        [](const Source& source, const DataNode& object) {
            // A scene and a builder for each document, so that nothing carries over from one to
            // the next.
            Scene scene(source.path);
            SceneBuilder builder;
            Ref<SceneObject> root;
            builder.BuildObject(object, scene, root);
            builder.Validate();
        },
        [](const Source& source, const DataNode& objects) {
            Scene scene(source.path);
            SceneBuilder builder;
            builder.BuildScene(objects, scene);
            builder.Validate();
        });
}

DRALM_BAKE_STEP(Write, WriteDocuments);
DRALM_BAKE_STEP(Check, CheckDocuments);

}  // namespace
}  // namespace dralm::bake
