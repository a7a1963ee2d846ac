/*
 * Opens and closes a panel, and shows a tip that goes away by itself. With m_customAnim, the frame
 * plays one clip in either direction and OnFrame polls for its end; otherwise it restarts tweens,
 * and the end of the hiding tween arrives through onComplete. Both ways of hiding end in
 * HideAnimComplete, which switches the object off. In both widgets, Show sets m_wasAskedToShow
 * before it activates the object, because the start-up code switches off one that nobody asked
 * for.
 */
#include "ui/widgets/TolvarPopupFrame.h"

#include "engine/animation/ClipPlayer.h"

namespace dralm {
namespace {

constexpr Vec3 OutOfSight{-2000, 0, 0};

}  // namespace

DRALM_COMPONENT(TolvarPopupFrame);
DRALM_COMPONENT(TolvarTitleTips);

void TolvarPopupFrame::Describe(Fields& fields) {
    fields("m_closeBtn", m_closeBtn);
    fields("m_animShow", m_animShow);
    fields("m_animHide", m_animHide);
    fields("m_animGO", m_animGO);
    fields("m_customAnim", m_customAnim);
}

void TolvarPopupFrame::Expose(Operations& operations) {
    operations("Show", this, &TolvarPopupFrame::Show);
    operations("Hide", this, &TolvarPopupFrame::Hide);
    operations("ShowAnimComplete", this, &TolvarPopupFrame::ShowAnimComplete);
}

void TolvarPopupFrame::Show() {
    m_wasAskedToShow = true;
    Object().SetActive(true);
    if (m_customAnim) {
        // Reset so that OnFrame reports the end of this opening once more.
        m_isShowAnimCompleted = false;
        PlayCustom(false);
        return;
    }
    // Tweens move from where their object stands, so it has to come back first.
    if (m_animGO && m_animGO->GetTransform().LocalPosition() == OutOfSight) {
        m_animGO->GetTransform().SetLocalPosition({});
    }
    if (m_animShow) {
        m_animShow->Restart();
    }
}

void TolvarPopupFrame::Hide() {
    if (m_customAnim) {
        PlayCustom(true);
    } else if (m_animHide) {
        // The object stays active until the tween has ended; HideAnimComplete then switches it
        // off.
        m_animHide->Restart();
    } else {
        Object().SetActive(false);
    }
}

// Called by OnFrame for the clip. It is also exposed by name, because no handler is added to
// m_animShow here.
void TolvarPopupFrame::ShowAnimComplete() {
    m_isShowAnimCompleted = true;
    OnShowAnimCompleted();
}

void TolvarPopupFrame::HideAnimComplete() {
    if (m_customAnim) {
        OnHideAnimCompleted();
    } else {
        // Show looks for this same position and moves the object back to the origin before the
        // next tween.
        m_animGO->GetTransform().SetLocalPosition(OutOfSight);
    }
    Object().SetActive(false);
}

void TolvarPopupFrame::OnCreate() {
    // A frame that is stored hidden is created by its first Show.
    Object().SetActive(m_wasAskedToShow);
}

void TolvarPopupFrame::OnStart() {
    if (m_closeBtn) {
        m_closeBtn->GetButton()->onClick.Add(this, &TolvarPopupFrame::OnClicked_Close);
    }
    if (m_customAnim) {
        m_animGO->GetTransform().SetLocalPosition({});
    } else if (m_animHide) {
        m_animHide->onComplete.Add(this, &TolvarPopupFrame::HideAnimComplete);
    }
}

void TolvarPopupFrame::OnFrame() {
    if (!m_customAnim || m_customAnim->IsPlaying()) {
        return;
    }
    // The direction decides which end was reached. A finished opening leaves the clip stopped on
    // every later frame, so m_isShowAnimCompleted keeps it from being reported again.
    if (m_isCustomAnimBackPlay) {
        HideAnimComplete();
    } else if (!m_isShowAnimCompleted) {
        ShowAnimComplete();
    }
}

void TolvarPopupFrame::PlayCustom(bool backwards) {
    m_isCustomAnimBackPlay = backwards;
    const Ref<ClipState> state = m_customAnim->State("");
    // Closing a clip of half a second starts at 0.5 with speed -1 and runs back to 0.
    state->time = backwards ? state->Length() : 0;
    state->speed = backwards ? -1 : 1;
    m_customAnim->Play();
}

void TolvarTitleTips::Describe(Fields& fields) {
    fields("m_tips", m_tips);
    fields("m_animHide", m_animHide);
}

void TolvarTitleTips::Expose(Operations& operations) {
    operations("Show", this, &TolvarTitleTips::Show);
    operations("Hide", this, &TolvarTitleTips::Hide);
}

void TolvarTitleTips::Show() {
    m_wasAskedToShow = true;
    Object().SetActive(true);
    // The one tween covers the whole life of the tip, so showing means restarting it; its end
    // switches the object off.
    Hide();
}

void TolvarTitleTips::Hide() {
    if (m_animHide) {
        m_animHide->Restart();
    }
}

void TolvarTitleTips::OnStart() {
    if (m_animHide) {
        m_animHide->onComplete.Add(this, &TolvarTitleTips::HideAnimComplete);
    }
    Object().SetActive(m_wasAskedToShow);
}

}  // namespace dralm
