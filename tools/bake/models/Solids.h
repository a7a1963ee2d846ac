// The simple solids that model recipes are made of.
#pragma once

#include "bake/models/Surface.h"
#include "engine/assets/Fields.h"

namespace dralm::bake {

/// Removes an entry from a map and reads it; the fallback when there is none.
template <class T> T TakeOr(DataNode& map, std::string_view key, T fallback) {
    const DataNode node = map.Take(key);
    return node.IsNull() ? fallback : ReadAs<T>(node);
}

struct Solid {
    Surface surface;
    bool rounded = false;  // shaded smoothly unless the recipe says otherwise
};

/// Makes the solid that a part names, and removes the keys that describe its shape from the part.
/// `sides` is 0 for the solid's own default. A coarse solid is good enough for a shadow.
Solid TakeSolid(DataNode& part, int sides, bool coarse);

}  // namespace dralm::bake
