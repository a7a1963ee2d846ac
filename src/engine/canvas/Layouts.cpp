/*
 * Sizes objects from their contents and places children in rows, columns or grids. Active rules
 * stand in the canvas system's list. Measure and Arrange of a group both run the same Flow, which
 * fills in places counted rightwards and downwards from zero and returns their extent: Measure
 * turns that extent into the group's size, Arrange turns the places into positions. FitText only
 * measures, taking its size from a label.
 */
#include "engine/canvas/Layouts.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Text.h"

namespace dralm {

DRALM_COMPONENT(RowLayout);
DRALM_COMPONENT(ColumnLayout);
DRALM_COMPONENT(GridLayout);
DRALM_COMPONENT(FitText);

void LayoutRule::OnActivate() {
    CanvasSystem::Current().layoutRules.emplace_back(this);
}

void LayoutRule::OnDeactivate() {
    std::erase(CanvasSystem::Current().layoutRules, this);
}

void LayoutGroup::Describe(Fields& fields) {
    fields("spacing", m_spacing);
    fields("padding", m_padding);
    fields("align", m_align);
    fields("fit", m_fit);
    fields("stretch", m_stretch);
}

void LayoutGroup::Measure() {
    if (const Ref<Rect> rect = m_fit ? GetComponent<Rect>() : nullptr) {
        std::vector<Area> places;
        // The room comes from the present size, so a grid without fixed columns picks their number
        // by the width it has now.
        const Vec2 extent = Flow(Children(), rect->Size() - m_padding.Total(), places);
        rect->SetSize(extent + m_padding.Total());
    }
}

void LayoutGroup::Arrange() {
    const std::vector<Rect*> children = Children();
    const Vec2 room = Rect::Of(Object()).Size() - m_padding.Total();
    std::vector<Area> places;
    // With 300 of room, an extent of 200 and centred alignment, the children start 50 in from the
    // padding. Spare room is negative when they do not fit, and the overflow is then shared out
    // likewise.
    const Vec2 spare = room - Flow(children, room, places);
    const Vec2 start = Vec2(m_padding.left, m_padding.top) + spare * Alignment();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Held by its middle, a child swells and turns in its place.
        const Vec2 middle = start + places[i].Center();
        children[i]->SetPivot(Vec2(0.5f));
        // Anchored to the parent's top left corner, where y rises upwards; hence the minus on the
        // downward y below. The position comes last because it is worked out from the anchors.
        children[i]->SetAnchors({0, 1}, {0, 1});
        children[i]->SetSize(places[i].Size());
        children[i]->SetAnchoredPosition({middle.x, -middle.y});
    }
}

Vec2 LayoutGroup::Line(int axis, const std::vector<Rect*>& children, Vec2 room,
                       std::vector<Area>& places) {
    const int across = 1 - axis;
    Vec2 extent;
    for (const Rect* child : children) {
        // The extent across must be known before the second loop can align any child within it.
        extent[across] = m_stretch ? room[across] : std::max(extent[across], child->Size()[across]);
    }
    for (const Rect* child : children) {
        Vec2 size = child->Size();
        size[across] = m_stretch ? extent[across] : size[across];
        Vec2 corner = (extent - size) * Alignment();
        // An empty list marks the first child, which gets no spacing before it, so `places` must
        // come in empty. Widths of 50 and 30 with spacing 10 start at 0 and 60 and give an extent
        // of 90.
        corner[axis] = places.empty() ? 0 : extent[axis] + m_spacing[axis];
        extent[axis] = corner[axis] + size[axis];
        places.push_back({corner, corner + size});
    }
    return extent;
}

std::vector<Rect*> LayoutGroup::Children() const {
    std::vector<Rect*> children;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        const SceneObject& child = Object().Child(i);
        if (Rect* rect = child.IsActive() ? child.FindComponent<Rect>() : nullptr) {
            children.push_back(rect);
        }
    }
    return children;
}

Vec2 RowLayout::Flow(const std::vector<Rect*>& children, Vec2 room, std::vector<Area>& places) {
    return Line(0, children, room, places);
}

Vec2 ColumnLayout::Flow(const std::vector<Rect*>& children, Vec2 room, std::vector<Area>& places) {
    return Line(1, children, room, places);
}

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields("cell", m_cell);
    fields("columns", m_columns);
    fields("centersLastRow", m_centersLastRow);
}

Vec2 GridLayout::Flow(const std::vector<Rect*>& children, Vec2 room, std::vector<Area>& places) {
    const Vec2 step = m_cell + m_spacing;
    // The last cell needs no spacing after it, so one is added to the room: 320 wide with cells of
    // 100 and spacing 10 gives 330 / 110 = 3. At least one column keeps the division by `columns`
    // valid.
    const int columns =
        m_columns > 0 ? m_columns : std::max(1, FloorToInt((room.x + m_spacing.x) / step.x));
    Vec2 extent;
    const int count = static_cast<int>(children.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Counts the empty cells of the last row and is 0 for the others. Seven children in three
        // columns leave 2 gaps, which moves the seventh by one whole step.
        const int gaps = m_centersLastRow ? std::max(0, (row + 1) * columns - count) : 0;
        const Vec2 corner = (Vec2(i % columns, row) + Vec2(gaps, 0) / 2.0f) * step;
        places.push_back({corner, corner + m_cell});
        extent = glm::max(extent, corner + m_cell);
    }
    // A fixed number of columns keeps its width while the first row is not full.
    extent.x = m_columns > 0 ? step.x * static_cast<float>(columns) - m_spacing.x : extent.x;
    return extent;
}

void FitText::Describe(Fields& fields) {
    fields("maxWidth", m_maxWidth);
}

void FitText::Measure() {
    const Ref<Text> text = GetComponent<Text>();
    const Ref<Rect> rect = GetComponent<Rect>();
    // m_measured starts without a value, so even an empty text is measured once.
    if (text && rect && m_measured != text->GetText()) {
        m_measured = text->GetText();
        rect->SetSize(glm::ceil(text->PreferredSize(m_maxWidth)));
    }
}

}  // namespace dralm
