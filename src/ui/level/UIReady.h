#pragma once

#include "engine/canvas/Text.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// Counts down from the press of start, and then starts the battle.
class UIReady final : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void UpdateTimeTx(int seconds);

private:
    void OnStarted() override;
    void OnShowed(const EventPtr& evt) override;
    void OnFrame() override;
    void EndCount();
    Routine HideGoTips();

    Ref<Text> m_readyTimeTx;
    float m_readyTime = 3;
    Ref<SceneObject> m_readyTimeTipsObj;
    Ref<SceneObject> m_goTipsObj;
    float m_showGoTipsTime = 0.5f;
    Ref<SceneObject> m_beatObj;  // shown afresh with each number, for its tween and its sound
    bool m_isShowing = false;
    float m_timer = 0;
    int m_shownSeconds = 0;
};

}  // namespace dralm
