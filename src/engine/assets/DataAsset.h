#pragma once

#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"

namespace dralm {

/// An asset that is just described fields: a YAML file under content/data/ whose "type" names the
/// class. The class registers itself in its source file with DRALM_DATA_ASSET.
class DataAsset : public Asset {
public:
    static constexpr std::string_view Extension = ".data";
    static std::shared_ptr<DataAsset> Decode(std::string_view bytes, const std::string& path);
    static std::shared_ptr<DataAsset> FromNode(DataNode node);

    virtual void Describe(Fields& fields) = 0;

    /// Runs once the fields are read. An exception from it is a content error of the file.
    virtual void OnLoaded() {}
};

namespace detail {
bool RegisterDataAsset(const std::type_info& type, std::unique_ptr<DataAsset> (*factory)());
}

}  // namespace dralm

#define DRALM_DATA_ASSET(Class)                                                                    \
    [[maybe_unused]] static const bool g_registered##Class = ::dralm::detail::RegisterDataAsset(   \
        typeid(Class),                                                                             \
        []() -> std::unique_ptr<::dralm::DataAsset> { return std::make_unique<Class>(); })
