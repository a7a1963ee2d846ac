/*
 * Keeps the real gold count apart from the one on display. CollectGold raises only the count; the
 * counter follows when UpdateCollectedGoldCount runs, either at once or as the callback sent along
 * with the fly item event.
 */
#include "ui/counters/GoldCollectManager.h"

#include "engine/scene/Transform.h"
#include "frame/events/EventManager.h"
#include "ui/events/UIEvents.h"

namespace dralm {

DRALM_COMPONENT(GoldCollectManager);

void GoldCollectManager::Describe(Fields& fields) {
    fields("m_collectGold", m_collectGold);
}

void GoldCollectManager::OnFirstRun() {
    m_collectGoldCount = 0;
    m_collectGold->Init(0);
}

void GoldCollectManager::CollectGold(int addCount) {
    m_collectGoldCount += addCount;
}

void GoldCollectManager::CollectGoldAndFly(int addCount, Ref<Transform> source, bool isUI) {
    CollectGold(addCount);
    if (!source) {
        UpdateCollectedGoldCount();
        return;
    }
    // The gold is already counted above. The callback reads the total when it runs, so if two
    // pickups of 5 are both under way, the first to arrive already sets the counter to 10.
    RaiseEvent<ShowFlyItemEvent>(ObjItem(EItemId::Gold, 0), source->Position(),
                                 isUI ? EFlyItemFrom::UI : EFlyItemFrom::Default,
                                 EFlyItemTarget::GameCollectGold,
                                 Action(this, &GoldCollectManager::UpdateCollectedGoldCount));
}

}  // namespace dralm
