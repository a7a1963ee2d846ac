/*
 * Handles the two answers of the review pop-up and the callback that follows either. Show is
 * static and has no view at hand, so the callback is kept in g_closeCallback, where OnCancel finds
 * it; OnGoReivew ends in OnCancel too.
 */
#include "services/views/ReviewView.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Operations.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/views/PublisherPopups.h"

namespace dralm {
namespace {

PerRun<Action> g_closeCallback;

}  // namespace

DRALM_COMPONENT(ReviewView);

void ReviewView::Show(Action closeCallback) {
    *g_closeCallback = std::move(closeCallback);
    if (BrenvikUtils::FirstShowReview()) {
        Log::Info("安卓非GP不能跳转评价");
        (*g_closeCallback)();
    }
}

void ReviewView::Expose(Operations& operations) {
    operations("OnGoReivew", this, &ReviewView::OnGoReivew);
    operations("OnCancel", this, &ReviewView::OnCancel);
}

void ReviewView::OnGoReivew() {
    BrenvikUtils::OpenReviewURL();
    OnCancel();
}

void ReviewView::OnCancel() {
    (*g_closeCallback)();
    // Close empties the reference it is given, so it gets a local one.
    Ref<SceneObject> popup = &Object();
    PublisherPopups::Close(popup);
}

}  // namespace dralm
