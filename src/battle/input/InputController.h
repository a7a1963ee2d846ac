#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Turns the pointer's button into events.
class InputController final : public Component {
public:
    void Describe(Fields& fields) override { fields("m_touchDistance", m_touchDistance); }
    void Init() { m_isInit = true; }

    bool m_isInit = false;
    bool m_isTouching = false;
    Vec2 m_firstTouchPos;
    Vec2 m_lastTouchPos;  // catches up with the pointer in jumps of the touch distance
    Vec2 m_curTouchPos;
    Event<> OnMouseDown;
    Event<> OnMouseStay;
    Event<> OnMouseUp;

private:
    void OnFrame() override;

    float m_touchDistance = 5;  // pixels
};

/// Ties a player's object to its input.
class PlayerController final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    /// The object shows no name.
    void ChangePlayerName(const std::string& /*name*/) {}

    bool m_isInit = false;

private:
    Ref<InputController> m_input;
    Ref<Transform> m_playerParent;
};

}  // namespace dralm
