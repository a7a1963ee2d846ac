/*
 * Holds a number in a range and shows it by moving the anchors of a fill and a handle. A press or
 * drag becomes a share of the track, then a value, and ends in SetValue, which redraws and raises
 * the event only when the clamped and rounded value differs. ShowValue works from the members
 * alone, so it has to run after they are set.
 */
#include "engine/canvas/Slider.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", m_value);
    fields("min", m_min);
    fields("max", m_max);
    fields("wholeNumbers", m_wholeNumbers);
    fields("reversed", m_reversed);
    fields("roundEnds", m_roundEnds);
    fields("fill", m_fill);
    fields("handle", m_handle);
}

void Slider::SetValue(float value) {
    value = std::max(m_min, std::min(value, m_max));
    value = m_wholeNumbers ? std::nearbyint(value) : value;
    if (std::exchange(m_value, value) != value) {
        ShowValue();
        onValueChanged.Raise(value);
    }
}

void Slider::SetMinValue(float min) {
    m_min = min;
    SetValue(m_value);
    ShowValue();
}

void Slider::SetMaxValue(float max) {
    m_max = max;
    SetValue(m_value);
    // Needed even when the value stays: 5 moves from share 0.5 to 0.25 when the range 0 to 10
    // becomes 0 to 20.
    ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    SetValue(m_value);
}

float Slider::NormalizedValue() const {
    // The clamp covers a value that was set through Describe and has not passed SetValue.
    return m_max > m_min ? Clamp01((m_value - m_min) / (m_max - m_min)) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
    const SceneObject& track = m_handle ? *m_handle->Object().Parent() : Object();
    const Area area = Rect::Of(track);
    const float x = track.GetTransform().ToLocal(Canvas::ScreenToWorld(event.position)).x;
    // Below 0 or above 1 when the pointer is beside the track; SetValue clamps the result. The
    // lower bound of 1 avoids a division by zero.
    const float share = (x - area.min.x) / std::max(area.Size().x, 1.0f);
    SetValue(Lerp(m_min, m_max, m_reversed ? 1 - share : share));
}

float Slider::RoundEndThickness(float share) const {
    const Vec2 groove = Rect::Of(*m_fill->Object().Parent()).Size();
    // In a groove of 200 by 20, a share of 0.05 is 10 long, so the fill gets half the height; from
    // 0.1 on it gets all of it. Needs m_fill to be set.
    return m_roundEnds ? Clamp01(share * groove.x / std::max(groove.y, 1.0f)) : 1;
}

void Slider::ShowValue() const {
    const float share = NormalizedValue();
    const float x = m_reversed ? 1 - share : share;
    const Ref<Image> image = m_fill ? m_fill->GetComponent<Image>() : nullptr;
    if (image && image->Type() == ImageType::Filled) {
        image->SetFillAmount(share);
    } else if (m_fill) {
        // The length is the value, at every value; a round-ended fill shorter than it is high
        // shrinks to a dot rather than look longer than it is.
        const float thickness = RoundEndThickness(share);
        m_fill->SetAnchors({m_reversed ? 1 - share : 0, 0.5f - thickness / 2},
                           {m_reversed ? 1 : share, 0.5f + thickness / 2});
        m_fill->SetSize({});  // what an empty bar, which is not stretched, falls back on
    }
    if (m_handle) {
        // With the pivot in its middle, the handle is centred on the value's place.
        m_handle->SetPivot(Vec2(0.5f));
        m_handle->SetAnchors({x, 0.5f}, {x, 0.5f});
    }
}

}  // namespace dralm
