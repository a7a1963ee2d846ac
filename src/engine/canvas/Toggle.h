#pragma once

#include "engine/canvas/Control.h"

namespace dralm {

class ToggleGroup;

/// A button that stays on. It shows the object `whenOn` or `whenOff`.
class Toggle final : public Pressable {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return m_isOn; }
    /// Raises onValueChanged when the value changes, after that of the toggle it turns off.
    void SetIsOn(bool on);

    Event<bool> onValueChanged;

private:
    void OnCreate() override;
    void OnClick() override;
    void ShowState() const;
    void TurnOthersOff();
    Ref<ToggleGroup> Group() const;

    bool m_isOn = false;
    Ref<SceneObject> m_whenOn;
    Ref<SceneObject> m_whenOff;
    Ref<ToggleGroup> m_group;  // by default the nearest above
};

/// Of its toggles at most one is on, and a click never turns that one off.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    Ref<Toggle> m_current;
};

}  // namespace dralm
