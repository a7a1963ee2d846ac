/*
 * Routes building queries and battle events to the manager of the camp concerned. On creation it
 * indexes the managers below it by alignment, and its lookups go through that map. A camp without
 * a manager gives an empty list or reference and no error. The first run subscribes to the hub,
 * whose start wakes the buildings and whose end puts them to rest.
 */
#include "battle/buildings/BuildingController.h"

#include "battle/hub/DralmGameControl.h"

namespace dralm {

DRALM_COMPONENT(BuildingController);

Ref<BuildingManager> BuildingController::GetBuildingManager(EAlignment alignment) const {
    const auto found = m_alignmentDict.find(alignment);
    return found == m_alignmentDict.end() ? nullptr : found->second;
}

Buildings BuildingController::GetBuildings(EAlignment alignment, EBulidngType type) const {
    const Ref<BuildingManager> manager = GetBuildingManager(alignment);
    return manager ? manager->GetBuildings(type) : Buildings();
}

Buildings BuildingController::GetBuildingsIncludeNeutral(EAlignment alignment,
                                                         EBulidngType type) const {
    Buildings buildings = GetBuildings(alignment, type);
    const Buildings neutral = GetBuildings(EAlignment::Neutral, type);
    buildings.insert(buildings.end(), neutral.begin(), neutral.end());
    return buildings;
}

Ref<BuildingBase> BuildingController::GetNearestBuilding(EAlignment alignment, const Vec3& position,
                                                         EBulidngType type) const {
    const Ref<BuildingManager> manager = GetBuildingManager(alignment);
    return manager ? manager->GetNearestAliveBuilding(position, type) : nullptr;
}

Ref<BuildingBase> BuildingController::GetNearestBuildingIncludeNetural(EAlignment alignment,
                                                                       const Vec3& position,
                                                                       EBulidngType type) const {
    // Neutral buildings stand last in the joined list and the search keeps the later of equals, so
    // with an own and a neutral building both at distance 5 the neutral one is returned.
    return BuildingManager::NearestAlive(GetBuildingsIncludeNeutral(alignment, type), position,
                                         type);
}

void BuildingController::OnBuildingDamaged(EAlignment alignment, float damage) {
    // Damage to a camp that has no manager is dropped; no total is kept for it.
    if (const Ref<BuildingManager> manager = GetBuildingManager(alignment)) {
        manager->OnBuildingDamaged(damage);
    }
}

void BuildingController::OnCreate() {
    for (const Ref<BuildingManager>& manager : GetComponentsInChildren<BuildingManager>()) {
        // The alignment must be set before this runs, as it becomes the key. With two managers of
        // one alignment, emplace keeps the first and ignores the second.
        m_alignmentDict.emplace(manager->m_alignment, manager);
    }
}

void BuildingController::OnFirstRun() {
    const Ref<DralmGameControl> hub = DralmGameControl::Instance();
    hub->OnGameStart.Add(this, &BuildingController::OnGameStart);
    hub->OnGameWin.Add(this, &BuildingController::OnGameWin);
    hub->OnGameLose.Add(this, &BuildingController::OnGameLose);
}

void BuildingController::OnGameStart() {
    for (const auto& [alignment, manager] : m_alignmentDict) {
        manager->SetBuildingsActive();
    }
}

void BuildingController::EndBattle(EAlignment winner) {
    for (const auto& [alignment, manager] : m_alignmentDict) {
        // Neutral buildings only stop working, with neither pose. If Blue wins, Blue's manager
        // gets the win and Red's the loss.
        if (alignment == EAlignment::Neutral) {
            manager->SetBuildingsInActive();
        } else if (alignment == winner) {
            manager->OnGameWin();
        } else {
            manager->OnGameLose();
        }
    }
}

}  // namespace dralm
