/*
 * Runs the popup that leads to the publisher's site: Show opens it by name, and its two buttons
 * reach OnOK and OpenBrenvikURL through the operations registered in Expose.
 */
#include "services/views/FollowUsView.h"

#include "engine/scene/Operations.h"
#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/StaticStringsKey.h"
#include "services/views/PublisherPopups.h"

namespace dralm {

DRALM_COMPONENT(FollowUsView);

void FollowUsView::Show() {
    // The opened popup is not remembered, so a second call does not replace the first.
    PublisherPopups::Open("FollowUsView");
}

void FollowUsView::Expose(Operations& operations) {
    operations("OnOK", this, &FollowUsView::OnOK);
    operations("OpenBrenvikURL", this, &FollowUsView::OpenBrenvikURL);
}

void FollowUsView::OnCreate() {
    // Decided once, at creation; an address that is set later does not bring the button back.
    m_siteButton->SetActive(!StaticStringsKey::BrenvikURL().empty());
}

void FollowUsView::OnOK() {
    Ref<SceneObject> popup = &Object();  // its own, since several may be open
    PublisherPopups::Close(popup);
}

void FollowUsView::OpenBrenvikURL() {
    BrenvikUtils::OpenBrenvikURL();
}

}  // namespace dralm
