/*
 * Works out a rectangle from anchors, size, margin and pivot, and writes the pivot's position to
 * the Transform. Sizes and local areas are computed afresh up the chain of parents without reading
 * a Transform, so parents and children may be placed in any order. m_placedAt holds the position
 * last written, by which a move made directly on the Transform is recognised and kept as the new
 * offset.
 */
#include "engine/canvas/Rect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(Rect);

void Rect::Describe(Fields& fields) {
    fields("anchor", m_anchor);
    fields("pivot", m_pivot);
    fields("size", m_size);
    fields("at", m_at);
    fields("margin", m_margin);
    fields("placedAt", m_placedAt);  // for copies; content leaves it alone
}

Area Rect::Of(const SceneObject& object) {
    const Ref<Rect> rect = object.GetComponentInParents<Rect>();
    return rect ? rect->Local() : Canvas::Visible();
}

Area Rect::Local() const {
    const Vec2 size = Size();
    // A size of 200 x 100 with pivot (0.5, 0) runs from (-100, 0) to (100, 100).
    const Vec2 min = -size * Pivot();
    return {min, min + size};
}

Vec2 Rect::Size() const {
    const Vec2 size = m_size.value_or(Vec2(100));
    const Vec2 span = Anchors().Size();
    if (span == Vec2()) {
        return size;
    }
    // A parent 800 wide, fully spanned with margins of 16 on both sides, gives 768. Margins wider
    // than the parent give zero, not a negative size.
    const Vec2 stretched = glm::max(ParentArea().Size() * span - m_margin.Total(), Vec2());
    return {span.x == 0 ? size.x : stretched.x, span.y == 0 ? size.y : stretched.y};
}

void Rect::SetSize(Vec2 size) {
    m_anchor = Anchor{Anchors()};  // the default anchor depends on whether there is a size
    m_size = size;
}

Vec2 Rect::AnchoredPosition() const {
    const Vec2 position = GetTransform().LocalPosition();
    // While the Transform is where it was put, m_at holds even if the anchor point has since moved
    // with the parent. Subtracting then would mistake the parent's change for a move of this
    // object.
    return position == m_placedAt ? m_at : position - AnchorPoint();
}

void Rect::SetAnchoredPosition(Vec2 position) {
    m_at = position;
    m_placedAt = AnchorPoint() + m_at;
    GetTransform().SetLocalPosition(Vec3(m_placedAt, 0));
}

Area Rect::Anchors() const {
    if (m_anchor) {
        return *m_anchor;
    }
    return m_size ? Area{Vec2(0.5f), Vec2(0.5f)} : Area{Vec2(0), Vec2(1)};
}

void Rect::SetAnchors(Vec2 min, Vec2 max) {
    // Read under the old anchors, since a moved Transform is measured from their anchor point.
    const Vec2 at = AnchoredPosition();
    m_anchor = Anchor{{min, max}};
    SetAnchoredPosition(at);
}

Vec2 Rect::Pivot() const {
    if (m_pivot) {
        return *m_pivot;
    }
    // An anchor on an edge holds the rectangle by that edge, any other by its middle.
    const auto along = [](float anchor) { return anchor == 0 || anchor == 1 ? anchor : 0.5f; };
    const Vec2 anchor = Anchors().Center();
    const Vec2 span = Anchors().Size();
    // A top left anchor (0, 1) gives the pivot (0, 1); one at 0.25 gives 0.5, as does a stretched
    // axis.
    return {span.x == 0 ? along(anchor.x) : 0.5f, span.y == 0 ? along(anchor.y) : 0.5f};
}

void Rect::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
}

void Rect::SetMargin(const Insets& margin) {
    m_margin = margin;
}

void Rect::ClearOffsets() {
    m_margin = {};
    SetAnchoredPosition({});
}

void Rect::Place() {
    // Not idle: reading takes in a move of the Transform, and writing follows a moved anchor
    // point.
    SetAnchoredPosition(AnchoredPosition());
}

void Rect::OnActivate() {
    CanvasSystem::Current().rects.emplace_back(this);
    // ParentArea looks again only when the direct parent differs, so the remembered Rect is
    // dropped here in case the ancestors changed meanwhile.
    m_knownParent = nullptr;
    m_parentRect = {};
    Place();
}

void Rect::OnDeactivate() {
    std::erase(CanvasSystem::Current().rects, this);
}

Area Rect::ParentArea() const {
    if (const SceneObject* parent = Object().Parent().Get(); parent != m_knownParent) {
        m_knownParent = parent;
        m_parentRect = parent ? parent->GetComponentInParents<Rect>() : nullptr;
    }
    return m_parentRect ? m_parentRect->Local() : Canvas::Visible();
}

Vec2 Rect::AnchorPoint() const {
    const Area parent = ParentArea();
    const Area anchors = Anchors();
    const Area spanned{parent.At(anchors.min), parent.At(anchors.max)};
    const Vec2 stretched = spanned.Inset(m_margin).At(Pivot());
    // The margin counts only along stretched axes; elsewhere the position starts at the anchor
    // itself.
    return {anchors.Size().x == 0 ? spanned.min.x : stretched.x,
            anchors.Size().y == 0 ? spanned.min.y : stretched.y};
}

}  // namespace dralm
