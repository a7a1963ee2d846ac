// Every scene object is on one of 32 layers; cameras and physics queries choose among them.
// content/data/Layers.yaml gives them their names.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/assets/Fields.h"

namespace dralm {

namespace Layers {
/// The layer of that name; -1 when there is none.
int Index(std::string_view name);
/// A name as content writes it; fails for an unknown one.
int Read(const DataNode& node);
}  // namespace Layers

/// A set of layers. Content writes a list of names, one name, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Unknown names add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (bits >> (layer & 31) & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

DRALM_FIELD_TYPE(LayerMask);

}  // namespace dralm
