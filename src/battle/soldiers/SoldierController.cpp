/*
 * Keeps one soldier manager per camp and forwards creation, searches and lookups to it. The map is
 * filled on awaking, when each manager found also loads its data; until then every camp counts as
 * having none. Events reload the blue data after shopping or an upgrade, and the battle's result
 * is turned into a win or a loss for each camp.
 */
#include "battle/soldiers/SoldierController.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/soldiers/SoldierManager.h"
#include "engine/scene/Scenes.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(SoldierController);

void SoldierController::OnAwaked() {
    BindEventMap(GetEventMap(), Object());
    for (const Ref<SoldierManager>& manager : Scenes::FindComponents<SoldierManager>()) {
        // Should two managers share a camp, the later one found takes the entry, though both are
        // initialised.
        m_soldierMgrs[manager->m_alignment] = manager;
        manager->Init();
    }
}

void SoldierController::OnFirstRun() {
    DralmGameControl::Instance()->OnGameWin.Add(this, &SoldierController::OnGameWin);
    DralmGameControl::Instance()->OnGameLose.Add(this, &SoldierController::OnGameLose);
}

void SoldierController::OnDestroyed() {
    // Uses the same GetEventMap as the binding, so what is detached matches what was bound.
    DetachEventMap(GetEventMap());
}

Ref<Soldier> SoldierController::CreateSoldier(EAlignment alignment, ESoldierType type,
                                              const Vec3& position, const Quat& rotation) {
    SoldierManager* manager = ManagerOf(alignment);
    if (!manager) {
        Debugger::Log("[pruv] SoldierController 生成士兵失败！没有找到阵营{0}的士兵管理器",
                      alignment);
        return {};
    }
    return manager->GetSoldier(type, position, rotation);
}

const std::vector<Ref<Soldier>>* SoldierController::GetSoldiers(EAlignment alignment) const {
    const SoldierManager* manager = ManagerOf(alignment);
    return manager ? &manager->Soldiers() : nullptr;
}

Ref<Soldier> SoldierController::FindNearestSoldier(EAlignment alignment, const Vec3& position,
                                                   float searchRange) const {
    SoldierManager* manager = ManagerOf(alignment);
    return manager ? manager->FindNearestSoldier(position, searchRange) : nullptr;
}

int SoldierController::GetUsingSoldierID(EAlignment alignment, ESoldierType type) const {
    const SoldierManager* manager = ManagerOf(alignment);
    return manager ? manager->GetSoldierID(type) : 0;
}

EventMap SoldierController::GetEventMap() {
    // An upgrade is bought on the prepare screen, and must count in the battle that follows.
    return {{EEventType::SoldierShop_Hide, {this, &SoldierController::OnSoldierShopHide}},
            {EEventType::SoldierUpgrade, {this, &SoldierController::OnSoldierShopHide}}};
}

bool SoldierController::OnSoldierShopHide(const EventPtr&) {
    // Reloads the stored stats, not the living soldiers: SoldierManager::GetSoldier hands the
    // numbers out when it fields one.
    if (SoldierManager* blue = ManagerOf(EAlignment::Blue)) {
        blue->InitBlueSoldiders();
    }
    return false;
}

void SoldierController::OnGameWin() {
    EndBattle(true);
}

void SoldierController::OnGameLose() {
    EndBattle(false);
}

void SoldierController::EndBattle(bool blueWon) {
    for (const auto& [alignment, manager] : m_soldierMgrs) {
        // A camp wins when its being blue agrees with blue having won. With blueWon false, Red
        // gives false == false and wins, while Blue gives true == false and loses.
        if ((alignment == EAlignment::Blue) == blueWon) {
            manager->OnGameWin();
        } else {
            manager->OnGameLose();
        }
    }
}

SoldierManager* SoldierController::ManagerOf(EAlignment alignment) const {
    // A missing camp yields null, which each caller in this class turns into its own empty answer.
    const auto found = m_soldierMgrs.find(alignment);
    return found == m_soldierMgrs.end() ? nullptr : found->second.Get();
}

}  // namespace dralm
