#pragma once

#include <memory>
#include <vector>

#include "battle/soldiers/Soldier.h"
#include "engine/assets/DataAsset.h"

namespace dralm {

struct SoldierPrefab {
    int m_soldierID = 0;
    Ref<Soldier> m_blueSoldierPrefab;
    Ref<Soldier> m_redSoldierPrefab;

    void Describe(Fields& fields);
};

/// The blue and the red template of every soldier model.
class SoldierPrefabConfig final : public DataAsset {
public:
    /// Never null: empty when the asset is missing or damaged.
    static std::shared_ptr<SoldierPrefabConfig> Instance();

    void Describe(Fields& fields) override;

    /// Empty when the type has no such model.
    Ref<Soldier> TryGetSoldierPrefab(int id, ESoldierType type, bool isRed) const;

private:
    const std::vector<SoldierPrefab>* PrefabsOf(ESoldierType type) const;

    std::vector<SoldierPrefab> m_archerPrefabs;
    std::vector<SoldierPrefab> m_infantryPrefabs;
    std::vector<SoldierPrefab> m_magePrefabs;
};

}  // namespace dralm
