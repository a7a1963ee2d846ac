#pragma once

#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/scene/SceneObject.h"

namespace dralm {

struct MonsterPrefab {
    int m_monsterID = 0;
    Ref<SceneObject> m_prefab;

    void Describe(Fields& fields);
};

/// The template of every guardian monster. It takes its camp's colour when it is summoned.
class MonsterPrefabConfig final : public DataAsset {
public:
    /// Never null: empty when the asset is missing or damaged.
    static std::shared_ptr<MonsterPrefabConfig> Instance();

    void Describe(Fields& fields) override { fields("m_monsterPrefabs", m_monsterPrefabs); }

    /// Empty when there is no such monster.
    Ref<SceneObject> TryGetMonsterPrefab(int monsterID) const;

private:
    std::vector<MonsterPrefab> m_monsterPrefabs;
};

}  // namespace dralm
