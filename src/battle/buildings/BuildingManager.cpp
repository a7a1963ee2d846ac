/*
 * Keeps one camp's buildings with their health totals and decides when the camp has lost.
 * Buildings register themselves as they are created, and the list takes those of its own
 * alignment. The fall of a listed building comes back through its event, and the hub is told once
 * no living one is left. Activation, poses and queries walk the same list, from which fallen
 * buildings are not removed.
 */
#include "battle/buildings/BuildingManager.h"

#include <algorithm>
#include <limits>

#include "battle/buildings/MilitaryCamp.h"
#include "battle/hub/DralmGameControl.h"
#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"

namespace dralm {

DRALM_COMPONENT(BuildingManager);

void BuildingManager::Describe(Fields& fields) {
    fields("m_alignment", m_alignment);
}

void BuildingManager::RegisterBuilding(Ref<BuildingBase> building) {
    if (building->Alignment() != m_alignment) {
        return;
    }
    // Only the player's own camps depend on progress; Blue's towers, and everything red or
    // neutral, are listed unconditionally.
    const bool needsUnlock =
        m_alignment == EAlignment::Blue && building->IsOfType(EBulidngType::MilitaryCamp);
    if (!needsUnlock || CheckCanShowMilitaryCamp(*building)) {
        AddBuilding(building);
    }
}

bool BuildingManager::CheckCanShowMilitaryCamp(BuildingBase& building) const {
    if (const Ref<MilitaryCamp> camp = building.GetComponent<MilitaryCamp>()) {
        const ObjSoldier* soldier = Player().m_soldierMgr.FindSoldier(camp->m_soliderType);
        if (soldier && soldier->IsUnlocked()) {
            return true;
        }
        Debugger::Log("[pruv] 阵营：{0} 兵营：{1}未解锁，建筑：{2}无法显示", m_alignment,
                      camp->m_soliderType, building.Object().Name());
    }
    // Also reached by a building typed as a camp that has no MilitaryCamp component. It is hidden
    // and left out of the list, so it counts neither for the health totals nor for the defeat
    // check.
    building.Object().SetActive(false);
    return false;
}

void BuildingManager::AddBuilding(Ref<BuildingBase> building) {
    m_allBuildings.push_back(building);
    building->m_onDestroyed.Add(this, &BuildingManager::OnBuildingDestroyed);
    m_totalBuildingHP += building->m_health.MaxHp();
    // Buildings of 100 and 50 give 150 for both totals. Resetting the current value relies on
    // registration being over before the first damage arrives.
    m_curBuildingHP = m_totalBuildingHP;
    Debugger::Log("[pruv] 阵营{0}添加建筑：{1}  建筑类型：{2} 总建筑数：{3}", m_alignment,
                  building->Object().Name(), building->m_buildingType, m_allBuildings.size());
}

void BuildingManager::OnBuildingDestroyed(Ref<BuildingBase>) {
    // Neutral buildings may all fall without ending the battle. For the other camps, the argument
    // is true when Red is the one that fell.
    if (m_alignment != EAlignment::Neutral && std::ranges::none_of(m_allBuildings, IsLiving)) {
        DralmGameControl::Instance()->GameOver(m_alignment == EAlignment::Red);
    }
}

void BuildingManager::SetBuildingsActive() {
    for (const Ref<BuildingBase>& building : m_allBuildings) {
        // Fallen buildings are still listed, so they are skipped here.
        if (building->IsAlive()) {
            building->SetBuildingActive();
        }
    }
}

void BuildingManager::SetBuildingsInActive() {
    for (const Ref<BuildingBase>& building : m_allBuildings) {
        building->SetBuildingInactive();
    }
}

void BuildingManager::OnGameWin() {
    // Work stops before the poses start, so no building is still active while it plays its end
    // animation.
    SetBuildingsInActive();
    for (const Ref<BuildingBase>& building : m_allBuildings) {
        building->OnGameWin();
    }
}

void BuildingManager::OnGameLose() {
    SetBuildingsInActive();
    for (const Ref<BuildingBase>& building : m_allBuildings) {
        building->OnGameLose();
    }
}

Buildings BuildingManager::GetBuildings(EBulidngType type) const {
    // Filters a copy, so the caller may change the result without touching the manager's list.
    Buildings found = m_allBuildings;
    std::erase_if(found, [type](const auto& building) { return !building->IsOfType(type); });
    return found;
}

Ref<BuildingBase> BuildingManager::NearestAlive(const Buildings& buildings, const Vec3& position,
                                                EBulidngType type) {
    Ref<BuildingBase> nearest;
    // Starting at the largest float lets the first living match win at any ordinary distance; with
    // no match the result stays empty.
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<BuildingBase>& building : buildings) {
        if (building->IsAlive() && building->IsOfType(type)) {
            const float distance = glm::distance(position, building->Position());
            if (distance <= nearestDistance) {
                nearest = building;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

}  // namespace dralm
