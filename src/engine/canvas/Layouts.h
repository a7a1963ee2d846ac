// Components that arrange the shown children of their object, or size it.
#pragma once

#include "engine/canvas/Rect.h"

namespace dralm {

class LayoutRule : public Component {
public:
    /// Sizes the object from what it holds. Children are measured before their parents.
    virtual void Measure() = 0;
    virtual void Arrange() {}

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Sets the children that have a Rect in rows. With `fit` the object's own Rect takes the size that
/// they need; otherwise `align` says where in it they stand.
class LayoutGroup : public LayoutRule {
public:
    void Describe(Fields& fields) override;
    void Measure() override;
    void Arrange() override;

protected:
    /// Gives each child its place, from zero rightwards and downwards, and returns the extent.
    virtual Vec2 Flow(const std::vector<Rect*>& children, Vec2 room, std::vector<Area>& places) = 0;
    Vec2 Line(int axis, const std::vector<Rect*>& children, Vec2 room, std::vector<Area>& places);

    Vec2 m_spacing;

private:
    std::vector<Rect*> Children() const;
    /// The share of spare room that goes to the left and to the top.
    Vec2 Alignment() const { return {m_align.min.x, 1 - m_align.min.y}; }

    Anchor m_align{{{0.5f, 0.5f}, {0.5f, 0.5f}}};
    Insets m_padding;
    bool m_fit = false;
    bool m_stretch = false;  // children of a row take its height, those of a column its width
};

class RowLayout final : public LayoutGroup {
    Vec2 Flow(const std::vector<Rect*>& children, Vec2 room, std::vector<Area>& places) override;
};

class ColumnLayout final : public LayoutGroup {
    Vec2 Flow(const std::vector<Rect*>& children, Vec2 room, std::vector<Area>& places) override;
};

/// Cells of one size, in `columns` columns or else as many as there is room for.
class GridLayout final : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

private:
    Vec2 Flow(const std::vector<Rect*>& children, Vec2 room, std::vector<Area>& places) override;

    Vec2 m_cell{100, 100};
    int m_columns = 0;
    bool m_centersLastRow = false;
};

/// Sizes a label's Rect to its text, which wraps at `maxWidth`.
class FitText final : public LayoutRule {
public:
    void Describe(Fields& fields) override;
    void Measure() override;

private:
    float m_maxWidth = 640;
    std::optional<std::string> m_measured;
};

}  // namespace dralm
