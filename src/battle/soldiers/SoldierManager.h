#pragma once

#include <deque>
#include <map>
#include <vector>

#include "battle/soldiers/NearestSoldierIndex.h"
#include "battle/soldiers/Soldier.h"

namespace dralm {

/// One camp's army: which model and stats it fields for each type, who is alive, and the dead
/// waiting to be used again.
class SoldierManager final : public Component {
public:
    struct SoldierData {
        int m_soldierID = 0;
        Ref<Soldier> m_prefab;
        float MaxHP = 0;
        float Attack = 0;
        float MoveSpeed = 0;

        void LoadPrefab(EAlignment alignment, int id, ESoldierType type);
        /// False, and no change, when the table has no such row.
        bool LoadSoldierDataFromExcelData(int id);
        /// Adds the bonus of the player's upgrades.
        void LoadSoldierDataFromPlayerRecord(ESoldierType type);
    };

    void Describe(Fields& fields) override;

    void Init();
    void InitBlueSoldiders();
    void InitRedSoldiers();
    void SetRedSoldier(ESoldierType type, int id);
    bool GetRedSoldierInRandom(ESoldierType type);

    /// Makes or revives a soldier and sets it going; empty when the camp cannot field the type.
    Ref<Soldier> GetSoldier(ESoldierType type, const Vec3& position, const Quat& rotation);
    void SetSoldierData(Soldier& soldier) const;
    void RemoveSoldier(Ref<Soldier> soldier);
    int GetSoldierID(ESoldierType type) const;

    /// The living, in the order in which they joined.
    const std::vector<Ref<Soldier>>& Soldiers() const { return m_soldiers; }
    /// The soldier whose surface is nearest and within the range; of equals, the last to join.
    Ref<Soldier> FindNearestSoldier(const Vec3& position, float searchRange);

    void OnGameWin();
    void OnGameLose();

    EAlignment m_alignment = EAlignment::Neutral;

private:
    void OnLateFrame() override;

    Ref<Soldier> TakeSoldier(ESoldierType type, const Vec3& position, const Quat& rotation);
    void RefreshIndex();

    Ref<Transform> m_soldierRoot;
    std::map<ESoldierType, SoldierData> m_soldierDataDict;
    int m_skillID = 0;
    std::vector<Ref<Soldier>> m_soldiers;
    std::map<ESoldierType, std::deque<Ref<Soldier>>> m_soldierRecyclePool;

    // Soldiers stand still while the frame hooks run, so one index serves all of their searches.
    NearestSoldierIndex m_index;
    std::vector<Ref<Soldier>> m_indexed;  // by their numbers in the index
    bool m_indexIsCurrent = false;
    int m_indexedFrame = 0;
};

}  // namespace dralm
