/*
 * Runs the calls wired in content, in their order and each in its own Guarded, before it raises
 * onClick for code.
 */
#include "engine/canvas/Button.h"

namespace dralm {

DRALM_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Pressable::Describe(fields);
    fields("onClick", m_wiredCalls);
}

void Button::Validate() {
    for (const WiredCall& call : m_wiredCalls) {
        call.Validate();
    }
}

void Button::OnClick() {
    for (const WiredCall& call : m_wiredCalls) {
        Guarded([&] { call.Invoke(); });
    }
    onClick.Raise();
}

}  // namespace dralm
