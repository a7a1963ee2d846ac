/*
 * Runs the common course of an unlock pop-up. It starts hidden, opens on the event given to the
 * constructor, counts down to the close button, and on hiding empties the preview room and calls
 * m_onClosed. Derived classes extend the steps and call the base version in each.
 */
#include "ui/unlocks/UIUnlockWindow.h"

#include "engine/core/Time.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/items/UpdateItemCountArgs.h"
#include "progress/player/ObjPlayer.h"
#include "ui/showrooms/ModelShowRoomManager.h"

namespace dralm {

void UIUnlockWindow::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_goldItem", m_goldItem);
    fields("m_nameTx", m_nameTx);
    fields("m_cancelBtn", m_cancelBtn);
    fields("m_delayShowCancel", m_delayShowCancel);
}

EventMap UIUnlockWindow::GetUIEventMap() {
    // The event comes from the constructor, so one map serves every derived pop-up.
    return {{m_showEvent, {this, &UIBase::Show}},
            {EEventType::UpdateItemCount, {this, &UIUnlockWindow::OnUpdateItemCount}}};
}

void UIUnlockWindow::OnAwaked() {
    m_showRoom = ModelShowRoomManager::Instance()->GetShowRoom(m_showRoomType);
    if (m_cancelBtn) {
        m_cancelBtn->onClick.Add(this, &UIUnlockWindow::OnClick_Cancel);
    }
    Hide();
}

void UIUnlockWindow::OnShowed(const EventPtr&) {
    m_goldItem->Init(Player().GetItemCount(EItemId::Gold));
    // Hidden again at each showing, as the last countdown left it visible.
    CommonHelper::SetObjActive(m_cancelBtn, false);
    m_showTime = m_delayShowCancel;
    m_showing = true;
}

bool UIUnlockWindow::OnUpdateItemCount(const EventPtr& evt) {
    // Gold claimed over the pop-up.
    if (const auto args = EventAs<UpdateItemCountArgs>(evt);
        args && args->m_itemId == static_cast<int>(EItemId::Gold)) {
        // Reads the total from the player, so the event only has to say which item changed.
        m_goldItem->SetNewValue(Player().GetItemCount(EItemId::Gold));
    }
    return false;
}

void UIUnlockWindow::OnFrame() {
    if (!m_showing) {
        return;
    }
    // With a delay of 3 and frames of half a second, the button appears on the sixth frame.
    m_showTime -= Time::Delta();
    if (m_showTime <= 0) {
        m_showing = false;
        CommonHelper::SetObjActive(m_cancelBtn, true);
    }
}

void UIUnlockWindow::OnHided(const EventPtr&) {
    if (m_showRoom) {
        m_showRoom->Release();
    }
    // Comes last, when the room is already free for whatever the callback opens next.
    m_onClosed();
}

}  // namespace dralm
