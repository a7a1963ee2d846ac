/*
 * Turns layer names into indices and masks through the LayerNames asset. Layers::Index answers -1
 * for a missing asset as well as a missing name; Layers::Read makes that a failure of the content
 * node, while LayerMask::Of skips the name.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/DataAsset.h"
#include "engine/core/OrderedMap.h"

namespace dralm {
namespace {

struct LayerNames : DataAsset {
    OrderedMap<std::string, int> layers;

    void Describe(Fields& fields) override { fields("layers", layers); }

    void OnLoaded() override {
        for (const auto& [name, index] : layers) {
            // Masks shift a 32-bit one by this index, which is defined only for 0 to 31.
            if (index < 0 || index > 31) {
                throw std::out_of_range("the layer " + name + " is not within 0 to 31");
            }
        }
    }
};

DRALM_DATA_ASSET(LayerNames);

}  // namespace

int Layers::Index(std::string_view name) {
    const auto names = Resources::Load<LayerNames>("Layers");
    const int* index = names ? names->layers.Find(std::string(name)) : nullptr;
    return index ? *index : -1;
}

int Layers::Read(const DataNode& node) {
    const int index = Index(node.Text());
    if (index < 0) {
        node.Fail("there is no layer \"" + node.Text() + "\"");
    }
    return index;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        const int index = Layers::Index(name);
        // For the layers 2 and 5 the bits become 4 | 32 = 36. The -1 of an unknown name must not
        // reach the shift.
        mask.bits |= index < 0 ? 0 : 1u << index;
    }
    return mask;
}

void FieldCodec<LayerMask>::Read(LayerMask& value, const DataNode& node, const FieldScope&) {
    if (node.IsScalar()) {
        // The word "all" is special only as a single value; inside a list it is looked up like any
        // other layer name.
        value = node.Text() == "all" ? LayerMask::All() : LayerMask{1u << Layers::Read(node)};
        return;
    }
    value = {};
    for (const DataNode& item : node.List()) {
        value.bits |= 1u << Layers::Read(item);
    }
}

}  // namespace dralm
