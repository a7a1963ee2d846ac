#pragma once

#include "engine/canvas/CanvasState.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/Rect.h"

namespace dralm {

/// A window onto `content`, a child that is larger than it and anchored at its top (or its left,
/// when `horizontal`). It follows drags and the wheel, coasts, and springs back at the ends.
class ScrollView final : public Component,
                         public DragHandler,
                         public WheelHandler,
                         public CanvasModifier {
public:
    void Describe(Fields& fields) override;
    void Validate() override;
    void Modify(CanvasState& state) const override;

    Ref<Rect> Content() const { return m_content; }
    /// How far the content is scrolled from its beginning, in canvas units.
    float Offset() const;
    void SetOffset(float offset);
    /// Brings an object of the content as near to the middle as the ends allow.
    void ScrollTo(const SceneObject& object);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnLateFrame() override;
    void OnDeactivate() override;
    float LongestOffset() const;
    /// The part of a movement on the canvas that scrolls onwards.
    float Along(Vec2 movement) const { return m_horizontal ? -movement.x : movement.y; }
    void MoveTo(float offset);

    Ref<Rect> m_content;
    bool m_horizontal = false;

    bool m_dragging = false;
    float m_offsetAtPress = 0;
    float m_lastOffset = 0;
    float m_speed = 0;
};

}  // namespace dralm
