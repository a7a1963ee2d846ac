#pragma once

#include "engine/canvas/Button.h"
#include "ui/counters/UIGameCollection.h"
#include "ui/showrooms/ModelShowRoom.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// What the two unlock pop-ups share: a model in a preview room, a close button that waits a few
/// seconds, the bag's gold, and the report to whoever asked for the pop-up.
class UIUnlockWindow : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() final;

    void OnClick_Cancel() { Hide(); }

protected:
    UIUnlockWindow(EEventType showEvent, EModelShowRoom room)
        : m_showEvent(showEvent), m_showRoomType(room) {}

    void OnAwaked() override;
    void OnShowed(const EventPtr& evt) override;
    void OnHided(const EventPtr& evt) override;
    void OnFrame() override;

    Ref<ModelShowRoom> m_showRoom;
    Ref<Text> m_nameTx;
    Action m_onClosed;

private:
    bool OnUpdateItemCount(const EventPtr& evt);

    const EEventType m_showEvent;
    const EModelShowRoom m_showRoomType;
    Ref<UIGameCollection> m_goldItem;
    Ref<Button> m_cancelBtn;
    float m_delayShowCancel = 3;
    bool m_showing = false;  // counting down to the close button
    float m_showTime = 0;
};

}  // namespace dralm
