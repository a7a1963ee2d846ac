/*
 * Turns pointer events into clicks and shows a control's condition through the CanvasState that it
 * and its children are drawn with. Down and up set m_held and m_releasedAt, from which Modify
 * works out the sinking.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/Canvas.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"

namespace dralm {
namespace {

constexpr float SunkZoom = 0.95f;
constexpr float SunkDepth = 4;
constexpr Color SunkTint{0.88f, 0.88f, 0.9f};
constexpr double RiseSeconds = 0.12;

PerRun<Event<>> g_anyClicked;

}  // namespace

void Control::Describe(Fields& fields) {
    fields("interactable", m_interactable);
}

Event<>& Control::AnyClicked() {
    return *g_anyClicked;
}

void Pressable::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("color", m_normalColor);
    fields("sinks", m_sinks);
    fields("greys", m_greys);
}

void Pressable::Modify(CanvasState& state) const {
    state.tint = state.tint * m_normalColor;
    state.grey |= m_greys && !Interactable();
    const auto risen = static_cast<float>((Time::Real() - m_releasedAt) / RiseSeconds);
    // Fully sunk while held, then rising: 0.06 seconds after the release the depth is 0.5 and the
    // zoom 0.975.
    const float depth = m_held ? 1 : 1 - Clamp01(risen);
    if (m_sinks && depth > 0) {
        const float zoom = Lerp(1.0f, SunkZoom, depth);
        const Vec2 down(0, -SunkDepth * depth * Canvas::PixelsPerUnit());
        // Keeps the centre in place: at 400 pixels and zoom 0.95 the shift is 20, and 400 * 0.95 +
        // 20 = 400. It needs the outer zoom, so state.zoom changes afterwards.
        state.shift += (Canvas::ScreenArea(Object()).Center() * (1 - zoom) + down) * state.zoom;
        state.zoom *= zoom;
        state.tint = state.tint * Lerp(Color(), SunkTint, depth);
    }
}

void Pressable::OnPointerDown(const PointerEvent&) {
    m_held = Interactable();
}

void Pressable::OnPointerUp(const PointerEvent&) {
    if (std::exchange(m_held, false)) {
        m_releasedAt = Time::Real();
    }
}

void Pressable::OnPointerClick(const PointerEvent&) {
    if (Interactable()) {
        AnyClicked().Raise();
        OnClick();
    }
}

void Pressable::OnDeactivate() {
    m_held = false;
}

}  // namespace dralm
