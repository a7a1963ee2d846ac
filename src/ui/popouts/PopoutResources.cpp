/*
 * Looks up how a type of pop-up is shown, from a map built once out of the described list.
 */
#include "ui/popouts/PopoutResources.h"

#include "frame/log/Debugger.h"

namespace dralm {

void PopoutResData::Describe(Fields& fields) {
    fields("m_popoutType", m_popoutType);
    fields("m_prefab", m_prefab);
    fields("m_showSequence", m_showSequence);
    fields("m_depth", m_depth);
}

DRALM_COMPONENT(PopoutResources);

void PopoutResources::Describe(Fields& fields) {
    fields("m_popoutDatas", m_popoutDatas);
}

void PopoutResources::OnCreate() {
    for (const PopoutResData& data : m_popoutDatas) {
        // An existing key is left alone, so a later record of the same type is ignored.
        m_popoutTypes.try_emplace(data.m_popoutType, data);
    }
}

const PopoutResData* PopoutResources::GetPopoutResData(EPopoutType type) const {
    const auto found = m_popoutTypes.find(type);
    if (found == m_popoutTypes.end()) {
        Debugger::LogError("[vrom]没有找到弹框资源,请检查GetPopoutResData()方法,弹框类型:{0}",
                           type);
        return nullptr;
    }
    // Points into the map, whose entries keep their address when others are added.
    return &found->second;
}

}  // namespace dralm
