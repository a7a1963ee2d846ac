/*
 * Builds a template's objects in the world's template scene and ties their life to that of the
 * asset.
 */
#include "engine/scene/TemplateAsset.h"

#include "engine/scene/World.h"

namespace dralm {

std::shared_ptr<TemplateAsset> TemplateAsset::Decode(std::string_view bytes,
                                                     const std::string& path) {
    auto asset = std::make_shared<TemplateAsset>();
    SceneBuilder().BuildObject(DataNode::FromBytes(bytes, path), World::Current().TemplateScene(),
                               asset->root);
    return asset;
}

TemplateAsset::~TemplateAsset() {
    // The root is empty if nothing was built.
    if (root) {
        Destroy(root);
    }
}

}  // namespace dralm
