#pragma once

#include "engine/scene/Component.h"

namespace dralm {

class InputField;

/// Tunes the blue hero's speed and joystick while the game runs.
class UIDebugTouch final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFrame() override;

    Ref<InputField> m_moveSpeed;
    Ref<InputField> m_randiusMiss;
    Ref<InputField> m_randiusRound;
    // The last numbers that the fields held.
    float moveSpeed = 0;
    float randiusMiss = 0;
    float randiusRound = 0;
    bool m_filled = false;  // the hero may be born after this panel
};

}  // namespace dralm
