#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/scene/Component.h"

namespace dralm {

/// A surface that catches clicks, such as the shade behind a pop-up.
class ClickMask final : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Action m_onClick;
};

}  // namespace dralm
