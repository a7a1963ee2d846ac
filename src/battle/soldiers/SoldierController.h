#pragma once

#include <map>
#include <vector>

#include "battle/soldiers/Soldier.h"
#include "frame/events/GameEvent.h"
#include "frame/root/Singleton.h"

namespace dralm {

class SoldierManager;

/// The battle's one door to both armies: routes requests to the manager of the camp they name.
class SoldierController final : public MonoSingleton<SoldierController> {
public:
    Ref<Soldier> CreateSoldier(EAlignment alignment, ESoldierType type, const Vec3& position,
                               const Quat& rotation);

    /// The manager's own list, good until a soldier is made or dies; null without a manager.
    const std::vector<Ref<Soldier>>* GetSoldiers(EAlignment alignment) const;
    /// See SoldierManager::FindNearestSoldier.
    Ref<Soldier> FindNearestSoldier(EAlignment alignment, const Vec3& position,
                                    float searchRange) const;
    /// The model that the camp fields for the type; 0 when there is none.
    int GetUsingSoldierID(EAlignment alignment, ESoldierType type) const;

private:
    void OnAwaked() override;
    void OnFirstRun() override;
    void OnDestroyed() override;

    EventMap GetEventMap();
    bool OnSoldierShopHide(const EventPtr& event);
    void OnGameWin();
    void OnGameLose();
    void EndBattle(bool blueWon);
    SoldierManager* ManagerOf(EAlignment alignment) const;

    std::map<EAlignment, Ref<SoldierManager>> m_soldierMgrs;
};

}  // namespace dralm
