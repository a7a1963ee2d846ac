#pragma once

#include "engine/canvas/Button.h"
#include "ui/outcome/UIOutcomeWindow.h"

namespace dralm {

/// Closes a lost level, and offers to play it again.
class UIGameLose final : public UIOutcomeWindow {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void OnClick_Restart();

private:
    void OnAwaked() override;
    void OnShowed(const EventPtr& evt) override;
    bool OnGameLose(const EventPtr& evt);
    Routine DelayShowRestart();
    void Restart();

    float m_delayShowLoseTime = 2;
    Ref<Button> m_restartBtn;
    float m_delayShowRestart = 1;
};

}  // namespace dralm
