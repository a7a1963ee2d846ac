/*
 * Looks up a soldier's template in lists filled from a data asset. The type picks the list, the id
 * picks the entry, and the colour flag chooses between the entry's two templates.
 */
#include "battle/soldiers/SoldierPrefabConfig.h"

#include "frame/resources/ResLoader.h"

namespace dralm {

DRALM_DATA_ASSET(SoldierPrefabConfig);

void SoldierPrefab::Describe(Fields& fields) {
    fields("m_soldierID", m_soldierID);
    fields("m_blueSoldierPrefab", m_blueSoldierPrefab);
    fields("m_redSoldierPrefab", m_redSoldierPrefab);
}

std::shared_ptr<SoldierPrefabConfig> SoldierPrefabConfig::Instance() {
    return ResLoader::LoadConfig<SoldierPrefabConfig>("SoldierPrefabConfig");
}

void SoldierPrefabConfig::Describe(Fields& fields) {
    fields("m_archerPrefabs", m_archerPrefabs);
    fields("m_infantryPrefabs", m_infantryPrefabs);
    fields("m_magePrefabs", m_magePrefabs);
}

Ref<Soldier> SoldierPrefabConfig::TryGetSoldierPrefab(int id, ESoldierType type, bool isRed) const {
    if (const std::vector<SoldierPrefab>* prefabs = PrefabsOf(type)) {
        for (const SoldierPrefab& prefab : *prefabs) {
            // Ids are compared only within the type's list, and of duplicates the first wins. The
            // result is still empty if the entry has no template for that colour.
            if (prefab.m_soldierID == id) {
                return isRed ? prefab.m_redSoldierPrefab : prefab.m_blueSoldierPrefab;
            }
        }
    }
    return {};
}

const std::vector<SoldierPrefab>* SoldierPrefabConfig::PrefabsOf(ESoldierType type) const {
    switch (type) {
    case ESoldierType::Archer:
        return &m_archerPrefabs;
    case ESoldierType::Infantry:
        return &m_infantryPrefabs;
    case ESoldierType::Magician:
        return &m_magePrefabs;
    // Other types, such as Monster, have no list, so their lookup ends empty.
    default:
        return nullptr;
    }
}

}  // namespace dralm
