#pragma once

#include <optional>

#include "engine/canvas/Area.h"
#include "engine/scene/Component.h"

namespace dralm {

/// Places an object of a canvas within its parent's rectangle.
///
///     Rect: {anchor: TopLeft, at: [24, -24], size: [88, 88]}
///     Rect: {anchor: FillBottom, size: [0, 120], margin: [16, 0]}
///
/// Along an axis that the anchor stretches, the margin decides the extent; along the other, the
/// size. Without an anchor a rectangle with a size is centred and one without fills its parent, as
/// does an object that has no Rect at all. The pivot follows the anchor unless it is given.
///
/// The Transform's position is the pivot's. Moving, turning and scaling the Transform all work.
class Rect final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The rectangle of any object of a canvas, in that object's own coordinates.
    static Area Of(const SceneObject& object);

    /// In the object's own coordinates, where the pivot is at zero.
    Area Local() const;
    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// The pivot's distance from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Area Anchors() const;
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);
    void SetMargin(const Insets& margin);
    /// Drops margin and position: the rectangle covers exactly what its anchors span.
    void ClearOffsets();

    /// Brings the Transform up to date. The canvas does so once a frame.
    void Place();

private:
    void OnActivate() override;
    void OnDeactivate() override;

    Area ParentArea() const;
    Vec2 AnchorPoint() const;

    std::optional<Anchor> m_anchor;
    std::optional<Vec2> m_pivot;
    std::optional<Vec2> m_size;
    Vec2 m_at;
    Insets m_margin;
    Vec2 m_placedAt;  // tells a move of the Transform from one of the anchor

    mutable const SceneObject* m_knownParent = nullptr;
    mutable Ref<Rect> m_parentRect;
};

}  // namespace dralm
