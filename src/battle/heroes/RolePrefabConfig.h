#pragma once

#include "battle/heroes/Character.h"
#include "engine/assets/DataAsset.h"

namespace dralm {

/// The blue and the red hero template of each role.
class RolePrefabConfig : public DataAsset {
public:
    static constexpr const char* ConfigName = "RolePrefabConfig";

    struct RolePrefab {
        void Describe(Fields& fields);
        int m_roleID = 0;
        Ref<Character> m_blueRolePrefab;
        Ref<Character> m_redRolePrefab;
    };

    /// Never null: empty when the asset is missing or damaged.
    static std::shared_ptr<RolePrefabConfig> Instance();

    void Describe(Fields& fields) override;

    /// Empty when the role has no such template.
    Ref<Character> TryGetRolePrefab(int id, bool isRed) const;

private:
    std::vector<RolePrefab> m_rolePrefabs;
};

}  // namespace dralm
