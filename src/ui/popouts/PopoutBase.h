#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "frame/events/PopoutEvents.h"
#include "ui/windows/Animator_Trigger.h"
#include "ui/windows/ClickMask.h"

namespace dralm {

DRALM_ENUM(EPopoutState, None = 0, Show = 1, Normal = 2, Hide = 3);

/// A small window that the pop-up manager makes on request, and that destroys itself once closed.
class PopoutBase : public Component {
public:
    void Describe(Fields& fields) override;
    virtual EventMap GetUIEventMap() { return {}; }

    void Show(const EventPtr& evt);
    /// Ignored while it opens or closes.
    void Hide();

    EPopoutType m_popoutType = EPopoutType::None;
    EPopoutState m_popoutState = EPopoutState::None;

protected:
    void OnCreate() override;

    virtual void OnClicked_ClosePopout() { Hide(); }
    virtual void OnStartShowPopout(const EventPtr& /*evt*/) {}
    virtual void OnEndShowPopout() {}
    virtual void OnStartHidePopout() {}
    virtual void OnEndHidePopout() {}

private:
    void EndShowPopout();
    void EndHidePopout();

    Ref<Text> m_title;
    Ref<Button> m_closeBtn;
    Ref<ClickMask> m_clickCloseMask;
    Ref<Animator_Trigger> m_anim;
    EventPtr m_args;  // the request that showed it
};

}  // namespace dralm
