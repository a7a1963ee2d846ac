/*
 * Finds hero templates by role ID and side in a list loaded as a data asset.
 */
#include "battle/heroes/RolePrefabConfig.h"

#include "frame/resources/ResLoader.h"

namespace dralm {

DRALM_DATA_ASSET(RolePrefabConfig);

void RolePrefabConfig::RolePrefab::Describe(Fields& fields) {
    fields("m_roleID", m_roleID);
    fields("m_blueRolePrefab", m_blueRolePrefab);
    fields("m_redRolePrefab", m_redRolePrefab);
}

std::shared_ptr<RolePrefabConfig> RolePrefabConfig::Instance() {
    return ResLoader::LoadConfig<RolePrefabConfig>(ConfigName);
}

void RolePrefabConfig::Describe(Fields& fields) {
    fields("m_rolePrefabs", m_rolePrefabs);
}

Ref<Character> RolePrefabConfig::TryGetRolePrefab(int id, bool isRed) const {
    // The first entry with the ID decides, even if its template for that side is empty; later
    // duplicates are not looked at.
    for (const RolePrefab& role : m_rolePrefabs) {
        if (role.m_roleID == id) {
            return isRed ? role.m_redRolePrefab : role.m_blueRolePrefab;
        }
    }
    return {};
}

}  // namespace dralm
