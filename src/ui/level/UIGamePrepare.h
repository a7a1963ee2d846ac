#pragma once

#include "engine/canvas/Button.h"
#include "ui/counters/UIGameCollection.h"
#include "ui/windows/ClickMask.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// The first screen of a level, shown from the load until the press of start.
class UIGamePrepare final : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void OnClick_StartGame();
    void OnClick_OpenShop();

private:
    void OnAwaked() override;
    void OnStarted() override;
    bool OnUpdateItemCount(const EventPtr& evt);

    Ref<UIGameCollection> m_goldItem;
    Ref<ClickMask> m_startGameBtn;
    Ref<Button> m_shopBtn;
    Ref<SceneObject> m_howToPlay;  // shown in the first level only
};

}  // namespace dralm
