/*
 * Answers static lookups of a camp's prefab by soldier type, through the component that registered
 * itself on creation. If several are created, the last one answers.
 */
#include "battle/buildings/CampPrefabs.h"

#include "engine/core/PerRun.h"

namespace dralm {

DRALM_COMPONENT(CampPrefabs);

namespace {
PerRun<Ref<CampPrefabs>> g_instance;
}

void CampPrefabs::CampPrefabData::Describe(Fields& fields) {
    fields("m_soldierType", m_soldierType);
    fields("m_prefab", m_prefab);
}

void CampPrefabs::Describe(Fields& fields) {
    fields("m_buildingPrefabs", m_buildingPrefabs);
}

Ref<SceneObject> CampPrefabs::GetBuildingPrefab(ESoldierType soldierType) {
    if (const Ref<CampPrefabs> instance = *g_instance) {
        for (const CampPrefabData& data : instance->m_buildingPrefabs) {
            // The first matching entry wins, so a second entry for the same type has no effect.
            if (data.m_soldierType == soldierType) {
                return data.m_prefab;
            }
        }
    }
    return {};
}

void CampPrefabs::OnCreate() {
    *g_instance = this;
}

}  // namespace dralm
