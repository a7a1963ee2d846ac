#pragma once

#include "ui/counters/UIGameCollection.h"
#include "ui/events/UIEvents.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// What the win and the lose window share: a reward that is booked already, and the show of flying
/// it to a gold counter that still stands at its value from before the battle.
class UIOutcomeWindow : public UIBase {
public:
    void Describe(Fields& fields) override;

protected:
    void OnStarted() override { Hide(); }

    bool OnGameStart(const EventPtr& evt);
    void ShowAfter(float seconds);
    void FlyReward(EFlyItemTarget target);

    Ref<UIGameCollection> m_uiRewardGold;

private:
    void SetNewGoldItemValue();

    Ref<UIGameCollection> m_uiGoldItem;
};

}  // namespace dralm
