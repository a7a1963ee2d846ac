/*
 * Shows one message box whose object is held in the static s_popup. Show fills in that object, the
 * buttons arrive through the operations OnOK and OnClose, and both ways end in OnClose, which
 * drops the callback and closes the box.
 */
#include "services/views/PopupView.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Operations.h"
#include "services/views/PublisherPopups.h"

namespace dralm {

DRALM_COMPONENT(PopupView);

Ref<PopupView> PopupView::Show(Action callback, bool withCloseButton,
                               const std::string& descriptionStr, bool signleBtn) {
    // With a box already open, its object is reused and its callback overwritten, so the earlier
    // callback is not called.
    if (!s_popup) {
        s_popup = PublisherPopups::Open("PopupView");
    }
    const Ref<PopupView> view = Instance();
    view->m_callback = std::move(callback);
    view->closeButton->SetActive(withCloseButton);
    view->descriptionText->SetText(descriptionStr);
    view->yesBtn01->SetActive(signleBtn);
    view->yesBtn02->SetActive(!signleBtn);
    view->cancelBtn02->SetActive(!signleBtn);
    return view;
}

Ref<PopupView> PopupView::Instance() {
    return s_popup ? s_popup->GetComponent<PopupView>() : nullptr;
}

void PopupView::Describe(Fields& fields) {
    fields("closeButton", closeButton);
    fields("yesBtn01", yesBtn01);
    fields("yesBtn02", yesBtn02);
    fields("cancelBtn02", cancelBtn02);
    fields("descriptionText", descriptionText);
}

void PopupView::Expose(Operations& operations) {
    operations("OnOK", this, &PopupView::OnOK);
    operations("OnClose", this, &PopupView::OnClose);
}

void PopupView::OnOK() {
    // The copy is needed because OnClose empties m_callback. Closing first also lets the callback
    // call Show and get a new box.
    const Action callback = m_callback;
    OnClose();
    callback();
}

void PopupView::OnClose() {
    m_callback = {};
    if (Instance() == this) {
        PublisherPopups::Close(s_popup);
    }
}

}  // namespace dralm
