#include "engine/assets/DataAsset.h"

#include "engine/assets/ClassRegistry.h"

namespace dralm {

bool detail::RegisterDataAsset(const std::type_info& type,
                               std::unique_ptr<DataAsset> (*factory)()) {
    return ClassRegistry<DataAsset>::Add(type, factory);
}

std::shared_ptr<DataAsset> DataAsset::Decode(std::string_view bytes, const std::string& path) {
    return FromNode(DataNode::FromBytes(bytes, path));
}

std::shared_ptr<DataAsset> DataAsset::FromNode(DataNode node) {
    const DataNode& type = node.At("type");
    std::shared_ptr<DataAsset> asset = ClassRegistry<DataAsset>::Find(type.Text(), type)();
    node.Take("type");
    FieldsOf(*asset).Read(node, {});
    BlameOn(node, [&] { asset->OnLoaded(); });
    return asset;
}

}  // namespace dralm
