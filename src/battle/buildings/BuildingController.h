#pragma once

#include <map>

#include "battle/buildings/BuildingManager.h"

namespace dralm {

/// The way to all buildings of a level; the managers of the three camps are its children.
class BuildingController : public Component {
public:
    Ref<BuildingManager> GetBuildingManager(EAlignment alignment) const;
    Buildings GetBuildings(EAlignment alignment, EBulidngType type) const;
    /// The camp's own, then the neutral ones.
    Buildings GetBuildingsIncludeNeutral(EAlignment alignment, EBulidngType type) const;
    Ref<BuildingBase> GetNearestBuilding(EAlignment alignment, const Vec3& position,
                                         EBulidngType type) const;
    Ref<BuildingBase> GetNearestBuildingIncludeNetural(EAlignment alignment, const Vec3& position,
                                                       EBulidngType type) const;

    void OnBuildingDamaged(EAlignment alignment, float damage);

private:
    void OnCreate() override;
    void OnFirstRun() override;

    void OnGameStart();
    void OnGameWin() { EndBattle(EAlignment::Blue); }
    void OnGameLose() { EndBattle(EAlignment::Red); }
    void EndBattle(EAlignment winner);

    std::map<EAlignment, Ref<BuildingManager>> m_alignmentDict;
};

}  // namespace dralm
