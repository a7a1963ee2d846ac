/*
 * Builds the list of sign-in days from the table each time the window is shown, and turns the
 * receive button into an event. The window opens itself on awaking, and afterwards follows the
 * show and hide events.
 */
#include "ui/signin/UISign.h"

#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "tables/Tables.h"
#include "ui/signin/UISignItem.h"
#include "ui/widgets/TableList.h"
#include "ui/widgets/TolvarControls.h"

namespace dralm {

DRALM_COMPONENT(UISign);

void UISign::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_signItemGrid", m_signItemGrid);
    fields("m_btnGrid", m_btnGrid);
    fields("m_receiveBtn", m_receiveBtn);
    fields("m_AdBtn", m_AdBtn);
    fields("m_doubleTips", m_doubleTips);
    fields("m_receivedTips", m_receivedTips);
}

EventMap UISign::GetUIEventMap() {
    return {{EEventType::Sign_Show, {this, &UISign::Show}},
            {EEventType::Sign_Hide, {this, &UISign::Hide}},
            {EEventType::Sign_Update, {this, &UISign::OnEventSignUpdate}}};
}

void UISign::OnStarted() {
    m_AdBtn->GetButton()->onClick.Add([] { Debugger::Log("[pruv] 双倍广告"); });
    // The click only raises the event; this window does not handle it itself.
    m_receiveBtn->GetButton()->onClick.Add([] { RaiseEvent(EEventType::Sign_Receive); });
}

void UISign::OnShowed(const EventPtr&) {
    m_signItemGrid->CreateChildren(RowsOf<DICT_SIGN_ACTIVITY>());
    // The cells exist only after CreateChildren, so they are collected second.
    m_signItems = m_signItemGrid->GetComponentsInChildren<UISignItem>();
}

}  // namespace dralm
