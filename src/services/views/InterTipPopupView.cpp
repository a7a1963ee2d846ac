/*
 * Shows one short notice at a time and runs a callback when it goes. The current popup is held in
 * a static reference that Show replaces and Hide closes, while the callback lives in the popup's
 * own component.
 */
#include "services/views/InterTipPopupView.h"

#include "services/views/PublisherPopups.h"

namespace dralm {
namespace {

constexpr float SecondsShown = 1.2f;

}  // namespace

DRALM_COMPONENT(InterTipPopupView);

void InterTipPopupView::Show(Action closeCallback) {
    Log::Info("InterTipPopupView Show .");
    // Closes the earlier notice directly and not through Hide, so the callback of a replaced
    // notice does not run.
    PublisherPopups::Close(s_interTipPopupView);
    s_interTipPopupView = PublisherPopups::Open("InterTipPopupView");
    s_interTipPopupView->GetComponent<InterTipPopupView>()->m_closeCallback =
        std::move(closeCallback);
}

void InterTipPopupView::Hide() {
    if (s_interTipPopupView) {
        // Copied out first because it belongs to the popup about to be closed. It runs last, so it
        // may itself call Show.
        const Action callback =
            s_interTipPopupView->GetComponent<InterTipPopupView>()->m_closeCallback;
        PublisherPopups::Close(s_interTipPopupView);
        callback();
    }
}

void InterTipPopupView::OnFirstRun() {
    Log::Info("InterTipPopupView Start .");
    StartRoutine(HideLater());
}

Routine InterTipPopupView::HideLater() {
    co_await WaitSeconds(SecondsShown);
    Hide();
}

}  // namespace dralm
