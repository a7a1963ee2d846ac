/*
 * Finds a monster's template by id in a list loaded through ResLoader. The search is linear and
 * stops at the first match, so of two entries with the same id the later one is never returned.
 */
#include "battle/monsters/MonsterPrefabConfig.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "frame/resources/ResLoader.h"

namespace dralm {

DRALM_DATA_ASSET(MonsterPrefabConfig);

void MonsterPrefab::Describe(Fields& fields) {
    fields("m_monsterID", m_monsterID);
    fields("m_prefab", m_prefab);
}

std::shared_ptr<MonsterPrefabConfig> MonsterPrefabConfig::Instance() {
    return ResLoader::LoadConfig<MonsterPrefabConfig>("MonsterPrefabConfig");
}

Ref<SceneObject> MonsterPrefabConfig::TryGetMonsterPrefab(int monsterID) const {
    const auto found = std::ranges::find(m_monsterPrefabs, monsterID, &MonsterPrefab::m_monsterID);
    return found == m_monsterPrefabs.end() ? nullptr : found->m_prefab;
}

}  // namespace dralm
