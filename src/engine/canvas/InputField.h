#pragma once

#include "engine/canvas/Control.h"
#include "engine/canvas/Rect.h"
#include "engine/canvas/Text.h"

namespace dralm {

struct Keystroke;

/// One line that the player types. A click begins the editing; Enter, the back key or a press
/// elsewhere ends it.
class InputField final : public Control, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    const std::string& GetText() const { return m_text; }
    /// Raises onValueChanged when the text changes.
    void SetText(const std::string& text);

    bool IsEditing() const { return m_editing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

private:
    void OnActivate() override { Show(); }
    void OnFrame() override;
    void OnDeactivate() override { StopTyping(); }
    void StopTyping();
    void Apply(const Keystroke& stroke);
    void Show();

    std::string m_text;
    Ref<Text> m_label;
    Ref<SceneObject> m_placeholder;
    Ref<Rect> m_caret;

    bool m_editing = false;
    int m_cursor = 0;        // in characters
    int m_beganInFrame = 0;  // the press of that frame does not end it
    double m_blinkStart = 0;
};

}  // namespace dralm
