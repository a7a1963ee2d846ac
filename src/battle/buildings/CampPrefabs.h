#pragma once

#include "engine/scene/Component.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

/// The camp of each soldier type, for the window that presents a newly unlocked one.
class CampPrefabs : public Component {
public:
    struct CampPrefabData {
        void Describe(Fields& fields);
        ESoldierType m_soldierType = ESoldierType::Infantry;
        Ref<SceneObject> m_prefab;
    };

    void Describe(Fields& fields) override;

    /// Empty for a type without an entry, and outside a level.
    static Ref<SceneObject> GetBuildingPrefab(ESoldierType soldierType);

private:
    void OnCreate() override;

    std::vector<CampPrefabData> m_buildingPrefabs;
};

}  // namespace dralm
