#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// Presents the gold that came in while the player was away, and books it when it is closed.
class UIOfflineReward final : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void OnClick_Close();
    /// No video multiplies the reward, so the scene leaves this button out.
    void OnClick_AdReward() {}

private:
    void OnStarted() override;
    void OnShowed(const EventPtr& evt) override;
    void OnHided(const EventPtr& evt) override;
    void OnFrame() override;

    Ref<Button> m_adBtn;
    Ref<Button> m_closeBtn;
    Ref<Text> m_offlineRewardValueTx;  // the income of a minute
    Ref<Text> m_offlineRewardMultiTx;
    Ref<Text> m_waitingGoldTx;
    float m_delayTime = 3;  // until the close button shows
    float m_timer = 0;
    bool m_isDelay = false;
};

}  // namespace dralm
