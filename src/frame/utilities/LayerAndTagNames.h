// The names of the library's own layers and tags. A number that names none throws out_of_range.
#pragma once

#include <map>

#include "engine/core/Enum.h"

namespace dralm {

DRALM_ENUM(EGameLayer, Floor = 0);
DRALM_ENUM(EGameTag, Booty = 0);

template <NamedEnum E> std::map<E, std::string> NameTable() {
    std::map<E, std::string> names;
    for (const EnumNames::Entry& entry : NamesOf(E{}).Entries()) {
        names[static_cast<E>(entry.value)] = entry.name;
    }
    return names;
}

namespace GameLayerManager {
inline const std::string& GetLayerName(EGameLayer layer) {
    static const auto m_layer_name = NameTable<EGameLayer>();
    return m_layer_name.at(layer);
}
}  // namespace GameLayerManager

namespace GameTagManager {
inline const std::string& GetTagName(EGameTag tag) {
    static const auto m_tag_name = NameTable<EGameTag>();
    return m_tag_name.at(tag);
}
}  // namespace GameTagManager

}  // namespace dralm
