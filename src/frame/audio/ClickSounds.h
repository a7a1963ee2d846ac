#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/scene/Component.h"

namespace dralm {

/// Plays the click sound whenever its own element is clicked.
class AudioSourceClick final : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

/// One of these gives every button and toggle the click sound.
class ControlClickSound final : public Component {
private:
    void OnCreate() override;
};

}  // namespace dralm
