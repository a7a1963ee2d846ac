/*
 * Scrolls by moving the content's Rect, whose anchored position is the one record of the offset.
 * Offsets run from 0 to LongestOffset(), and a drag may go somewhat beyond. Drag events move the
 * content directly, while OnLateFrame measures its speed; after the release it springs back from
 * beyond an end or coasts until slow.
 */
#include "engine/canvas/ScrollView.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"

namespace dralm {
namespace {

constexpr float WheelStep = 110;
constexpr float Friction = 3;        // the rate a second at which coasting dies away
constexpr float Spring = 14;         // likewise, for the way back from beyond an end
constexpr float Overstretch = 0.3f;  // how much of a drag beyond an end is followed
constexpr float SlowestSpeed = 8;

}  // namespace

DRALM_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields("content", m_content);
    fields("horizontal", m_horizontal);
}

void ScrollView::Validate() {
    if (!m_content) {
        throw std::runtime_error("a ScrollView needs its content");
    }
}

void ScrollView::Modify(CanvasState& state) const {
    state.ClipTo(Canvas::ScreenArea(Object()));
}

float ScrollView::Offset() const {
    return Along(m_content->AnchoredPosition());
}

void ScrollView::SetOffset(float offset) {
    m_speed = 0;
    MoveTo(std::clamp(offset, 0.0f, LongestOffset()));
}

void ScrollView::ScrollTo(const SceneObject& object) {
    // The screen areas read next must reflect the current layout.
    Canvas::UpdateLayout();
    const Vec2 way = Canvas::ScreenArea(Object()).Center() - Canvas::ScreenArea(object).Center();
    SetOffset(Offset() + Along(way) / Canvas::PixelsPerUnit());
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    m_dragging = true;
    m_speed = 0;
    m_offsetAtPress = m_lastOffset = Offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted =
        m_offsetAtPress + Along(event.position - event.pressPosition) / Canvas::PixelsPerUnit();
    // With a longest offset of 500, a drag to 600 shows 500 + 0.3 * 100 = 530.
    MoveTo(Lerp(std::clamp(wanted, 0.0f, LongestOffset()), wanted, Overstretch));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void ScrollView::OnWheel(float notches) {
    SetOffset(Offset() - notches * WheelStep);
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::UnscaledDelta();
    const float offset = Offset();
    const float inside = std::clamp(offset, 0.0f, LongestOffset());
    if (m_dragging) {
        const float moved = offset - std::exchange(m_lastOffset, offset);
        // Blending evens out jerky frames and lets the speed fade while the pointer rests, so a
        // held drag does not coast on release. The lower bound avoids dividing by zero.
        m_speed = Lerp(m_speed, moved / std::max(seconds, 0.001f), seconds * 20);
    } else if (offset != inside) {
        m_speed = 0;
        const float beyond = (offset - inside) * std::exp(-Spring * seconds);
        // The decay alone would only creep towards the end, so the last half unit is skipped.
        MoveTo(std::abs(beyond) < 0.5f ? inside : inside + beyond);
    } else if (std::abs(m_speed) > SlowestSpeed) {
        // This may overrun an end; the branch above then stops the coasting and pulls the content
        // back.
        MoveTo(offset + m_speed * seconds);
        m_speed *= std::exp(-Friction * seconds);
    }
}

void ScrollView::OnDeactivate() {
    m_dragging = false;
    m_speed = 0;
}

float ScrollView::LongestOffset() const {
    const Vec2 excess = m_content->Size() - Rect::Of(Object()).Size();
    // Content smaller than the view gives 0, which holds it at the start and keeps the clamps'
    // bounds in order.
    return std::max(m_horizontal ? excess.x : excess.y, 0.0f);
}

void ScrollView::MoveTo(float offset) {
    m_content->SetAnchoredPosition(m_horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

}  // namespace dralm
