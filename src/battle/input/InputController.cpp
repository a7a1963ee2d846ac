/*
 * Polls the pointer once per frame and raises down, stay and up events, storing positions before
 * down and stay go out; PlayerController merely starts its input, if it has one.
 */
#include "battle/input/InputController.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(InputController);
DRALM_COMPONENT(PlayerController);

void InputController::OnFrame() {
    if (Input::PointerDown() && !m_isTouching) {
        m_isTouching = true;
        m_firstTouchPos = Input::PointerPosition();
        m_lastTouchPos = m_firstTouchPos;
        OnMouseDown.Raise();
    }
    if (Input::PointerHeld() && m_isTouching) {
        m_curTouchPos = Input::PointerPosition();
        // With the default distance of 5, a pointer 3 away leaves the last position alone; at 6
        // away the position jumps to it.
        if (glm::distance(m_curTouchPos, m_lastTouchPos) >= m_touchDistance) {
            m_lastTouchPos = m_curTouchPos;
        }
        OnMouseStay.Raise();
    }
    if (Input::PointerUp() && m_isTouching) {
        OnMouseUp.Raise();
        m_isTouching = false;
    }
}

void PlayerController::Describe(Fields& fields) {
    fields("m_input", m_input);
    fields("m_playerParent", m_playerParent);
}

void PlayerController::Init() {
    if (m_input) {
        m_input->Init();
    }
    m_isInit = true;
}

}  // namespace dralm
