/*
 * Edits a line of text and shows it through a label, with an optional placeholder and caret. While
 * editing, OnFrame passes each keystroke to Apply, which changes the text or the cursor, and then
 * calls Show to refresh what is seen. The cursor counts decoded characters, not bytes, so edits
 * decode the UTF-8 text and encode it again. EndEditing reports the final text, whereas
 * deactivation stops the typing without an event.
 */
#include "engine/canvas/InputField.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

int CountCharacters(const std::string& text) {
    return static_cast<int>(DecodeUtf8(text).size());
}

}  // namespace

DRALM_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("text", m_text);
    fields("label", m_label);
    fields("placeholder", m_placeholder);
    fields("caret", m_caret);
}

void InputField::Validate() {
    if (!m_label) {
        throw std::runtime_error("an InputField needs its label");
    }
}

void InputField::SetText(const std::string& text) {
    if (text != m_text) {
        m_text = text;
        // Show and Apply insert at the cursor, so it must lie within the new text before either
        // runs.
        m_cursor = std::min(m_cursor, CountCharacters(m_text));
        Show();
        onValueChanged.Raise(std::string(m_text));  // a listener may set the text again
    }
}

void InputField::BeginEditing() {
    m_editing = true;
    m_cursor = CountCharacters(m_text);
    m_beganInFrame = Time::FrameCount();
    m_blinkStart = Time::Real();
    Show();
}

void InputField::EndEditing() {
    if (m_editing) {
        // This clears m_editing first, so that Show hides the caret and a listener that calls
        // EndEditing again does nothing.
        StopTyping();
        Show();
        onEndEdit.Raise(std::string(m_text));
    }
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (Interactable()) {
        BeginEditing();
    }
}

void InputField::OnFrame() {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Asked anew for each stroke, since Enter may end the editing with more strokes still to
        // come in the same frame.
        if (m_editing) {
            Apply(stroke);
        }
    }
    if (m_editing && Input::PointerDown() && Time::FrameCount() != m_beganInFrame &&
        Canvas::HitTest(Input::PressPosition()) != &Object()) {
        EndEditing();
    }
    if (m_editing) {
        Show();
    }
}

void InputField::StopTyping() {
    // A field that is not editing leaves the shared text entry and composition alone, as another
    // field may be using them.
    if (std::exchange(m_editing, false)) {
        Input::TextEntry() = {};
        Input::PostComposition("");
    }
}

void InputField::Apply(const Keystroke& stroke) {
    std::u32string characters = DecodeUtf8(m_text);
    const int length = static_cast<int>(characters.size());
    m_blinkStart = Time::Real();
    if (!stroke.text.empty()) {
        std::u32string typed = DecodeUtf8(stroke.text);
        // Control characters such as tabs and line breaks are dropped, which keeps the text to one
        // line.
        std::erase_if(typed, [](char32_t character) { return character < U' '; });
        characters.insert(m_cursor, typed);
        // Moved before SetText, which shows the caret at the cursor.
        m_cursor += static_cast<int>(typed.size());
        SetText(EncodeUtf8(characters));
        return;
    }
    switch (stroke.key) {
    case Key::Back:
    case Key::Enter:
        EndEditing();
        break;
    case Key::Backspace:
        if (m_cursor > 0) {
            // With the cursor at 2 in "abc" it steps to 1 and "b" goes, leaving "ac".
            SetText(EncodeUtf8(characters.erase(--m_cursor, 1)));
        }
        break;
    case Key::Delete:
        // At the end of the text this erases nothing, and SetText ignores the unchanged text.
        SetText(EncodeUtf8(characters.erase(m_cursor, 1)));
        break;
    case Key::Left:
        m_cursor = std::max(m_cursor - 1, 0);
        break;
    case Key::Right:
        m_cursor = std::min(m_cursor + 1, length);
        break;
    case Key::Home:
        m_cursor = 0;
        break;
    case Key::End:
        m_cursor = length;
        break;
    }
}

void InputField::Show() {
    const std::u32string composed = DecodeUtf8(m_editing ? Input::Composition() : "");
    // Text still being composed appears at the cursor but does not enter m_text.
    const std::u32string shown = DecodeUtf8(m_text).insert(m_cursor, composed);
    m_label->Text::SetText(EncodeUtf8(shown));  // as typed, whatever kind of label it is
    if (m_placeholder) {
        m_placeholder->SetActive(shown.empty() && !m_editing);
    }
    if (m_caret) {
        // Visible for the first 0.6 of each second since the last stroke.
        m_caret->Object().SetActive(m_editing && std::fmod(Time::Real() - m_blinkStart, 1.0) < 0.6);
    }
    if (m_editing) {
        const Area caret = m_label->CaretArea(m_cursor + static_cast<int>(composed.size()));
        const Vec3 middle = m_label->GetTransform().ToWorld(Vec3(caret.Center(), 0));
        Input::TextEntry() = {true, Canvas::WorldToScreen(middle)};
        if (m_caret) {
            m_caret->GetTransform().SetPosition(middle);
        }
    }
}

}  // namespace dralm
