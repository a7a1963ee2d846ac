/*
 * Gives the publisher's buttons one shared click path. BVButton attaches its virtual OnClick to
 * the canvas button, and each subclass supplies the action and decides in OnActivate whether its
 * object stays visible.
 */
#include "services/views/BVButton.h"

#include "services/utilities/BrenvikUtils.h"
#include "services/utilities/StaticStringsKey.h"
#include "services/views/FollowUsView.h"
#include "services/views/MoreGameManager.h"

namespace dralm {

DRALM_COMPONENT(BVButton);
DRALM_COMPONENT(FeedbackButton);
DRALM_COMPONENT(FollowUsButton);
DRALM_COMPONENT(PrivacyPolicyButton);
DRALM_COMPONENT(MoreGameButton);

void BVButton::OnFirstRun() {
    button = Object().GetOrAddComponent<Button>();
    // Drops listeners added before this point, so that a click runs OnClick alone.
    button->onClick.Clear();
    // The call is virtual: naming the base method still reaches the subclass's override.
    button->onClick.Add(this, &BVButton::OnClick);
}

void FeedbackButton::OnClick() {
    BrenvikUtils::OpenReviewURL();
}

void FollowUsButton::OnActivate() {
    Object().SetActive(!StaticStringsKey::BrenvikURL().empty());
}

void FollowUsButton::OnClick() {
    FollowUsView::Show();
}

void PrivacyPolicyButton::OnActivate() {
    Object().SetActive(!StaticStringsKey::PrivacyURL().empty());
}

void PrivacyPolicyButton::OnClick() {
    Log::Info("Privacy button clicked");
    BrenvikUtils::OpenPrivacyURL();
}

void MoreGameButton::OnClick() {
    // The dot is handed along unchecked, since the manager accepts an empty one.
    MoreGameManager::Instance()->OnClick(red);
}

}  // namespace dralm
