/*
 * Drives a pop-up through opening, open and closing, with or without an animation. Subclasses hook
 * into the steps, and the end of closing destroys the object and reports to whoever made it.
 */
#include "ui/popouts/PopoutBase.h"

#include "frame/events/EventManager.h"

namespace dralm {

DRALM_COMPONENT(PopoutBase);

void PopoutBase::Describe(Fields& fields) {
    fields("m_title", m_title);
    fields("m_closeBtn", m_closeBtn);
    fields("m_clickCloseMask", m_clickCloseMask);
    fields("m_anim", m_anim);
}

void PopoutBase::OnCreate() {
    BindEventMap(GetUIEventMap(), Object());
    if (m_anim) {
        // The first animation opens and the second closes; their finish callbacks carry the state
        // onward.
        m_anim->m_onAnim1Finish = {this, &PopoutBase::EndShowPopout};
        m_anim->m_onAnim2Finish = {this, &PopoutBase::EndHidePopout};
    }
    if (m_closeBtn) {
        m_closeBtn->onClick.Add(this, &PopoutBase::OnClicked_ClosePopout);
    }
    if (m_clickCloseMask) {
        m_clickCloseMask->m_onClick = {this, &PopoutBase::OnClicked_ClosePopout};
    }
}

void PopoutBase::Show(const EventPtr& evt) {
    if (m_popoutState == EPopoutState::Show) {
        return;
    }
    m_popoutState = EPopoutState::Show;
    m_args = evt;
    if (const auto request = EventAs<ShowPopoutArgs>(evt)) {
        m_popoutType = request->m_type;
    }
    OnStartShowPopout(evt);
    if (m_anim) {
        m_anim->PlayAnim1();
    } else {
        EndShowPopout();
    }
}

void PopoutBase::EndShowPopout() {
    // Lets a finish callback count only while opening, so OnEndShowPopout cannot run twice for one
    // opening.
    if (m_popoutState == EPopoutState::Show) {
        m_popoutState = EPopoutState::Normal;
        OnEndShowPopout();
    }
}

void PopoutBase::Hide() {
    // Closing starts only from Normal, so a second click on the button or mask has no effect.
    if (m_popoutState != EPopoutState::Normal) {
        return;
    }
    m_popoutState = EPopoutState::Hide;
    OnStartHidePopout();
    if (m_anim) {
        m_anim->PlayAnim2();
    } else {
        EndHidePopout();
    }
}

void PopoutBase::EndHidePopout() {
    OnEndHidePopout();
    DetachEventMap(GetUIEventMap());
    Destroy(&Object());
    // The report carries the original request, by which the manager recognises the type that
    // closed.
    RaiseEvent<HidePopoutArgs>(m_args);
}

}  // namespace dralm
