#pragma once

#include <vector>

#include "battle/buildings/BuildingBase.h"

namespace dralm {

using Buildings = std::vector<Ref<BuildingBase>>;

/// Holds the buildings of one camp as its children, and ends the battle when the last one falls.
class BuildingManager : public Component {
public:
    void Describe(Fields& fields) override;

    void RegisterBuilding(Ref<BuildingBase> building);

    void SetBuildingsActive();
    void SetBuildingsInActive();
    void OnGameWin();
    void OnGameLose();
    void OnBuildingDamaged(float damage) { m_curBuildingHP -= damage; }

    /// Fallen ones included.
    Buildings GetBuildings(EBulidngType type) const;
    Ref<BuildingBase> GetNearestAliveBuilding(const Vec3& position, EBulidngType type) const {
        return NearestAlive(m_allBuildings, position, type);
    }
    /// Of equals, the later one.
    static Ref<BuildingBase> NearestAlive(const Buildings& buildings, const Vec3& position,
                                          EBulidngType type);

    float TotalBuildingHP() const { return m_totalBuildingHP; }
    float CurBuildingHP() const { return m_curBuildingHP; }

    EAlignment m_alignment = EAlignment::Neutral;

private:
    /// Hides a camp whose soldier type the player has not unlocked.
    bool CheckCanShowMilitaryCamp(BuildingBase& building) const;
    void AddBuilding(Ref<BuildingBase> building);
    void OnBuildingDestroyed(Ref<BuildingBase> building);

    Buildings m_allBuildings;
    float m_totalBuildingHP = 0;
    float m_curBuildingHP = 0;
};

}  // namespace dralm
