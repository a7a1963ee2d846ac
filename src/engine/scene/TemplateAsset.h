#pragma once

#include "engine/assets/Resources.h"
#include "engine/scene/SceneBuilder.h"

namespace dralm {

/// A template as an asset, for loaders that hand out assets of any class, such as bundles.
struct TemplateAsset : Asset {
    static constexpr std::string_view Extension = SceneBuilder::TemplateExtension;
    static std::shared_ptr<TemplateAsset> Decode(std::string_view bytes, const std::string& path);

    TemplateAsset() = default;
    TemplateAsset(const TemplateAsset&) = delete;
    ~TemplateAsset() override;

    Ref<SceneObject> root;
};

}  // namespace dralm
