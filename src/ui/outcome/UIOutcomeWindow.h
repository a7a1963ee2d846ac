#pragma once

#include "ui/counters/UIGameCollection.h"
#include "ui/events/UIEvents.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// What the win and the lose window share: a reward that is booked already, and the show of flying
/// it to a gold counter that still stands at its value from before the battle. The counter shows
/// the bag's gold less what is still on its way to it, so that it also takes gold from elsewhere.
class UIOutcomeWindow : public UIBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStarted() override { Hide(); }

    bool OnGameStart(const EventPtr& evt);
    bool OnUpdateItemCount(const EventPtr& evt);
    /// Called once the outcome is booked: its reward is in the bag, but not yet on the counter.
    void ShowAfter(float seconds);
    /// Gold that enters the bag now and reaches the counter with the next `FlyReward`.
    void HoldBack(double gold) { m_goldOnTheWay += gold; }
    /// Flies coins from the reward to the gold counter, which takes `gold` when the last arrives.
    void FlyReward(EFlyItemTarget target, double gold);

    Ref<UIGameCollection> m_uiRewardGold;

private:
    void SetNewGoldItemValue();

    Ref<UIGameCollection> m_uiGoldItem;
    double m_goldOnTheWay = 0;  // in the bag, but its coins have not reached the counter
};

}  // namespace dralm
