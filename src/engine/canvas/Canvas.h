#pragma once

#include "engine/canvas/Area.h"
#include "engine/scene/Component.h"

namespace dralm {

/// The root of a piece of interface, drawn over the 3D picture: higher orders over lower ones, and
/// within a canvas parents first and children in their order.
///
/// All canvases share one space, in which the Transforms below them live: zero is the middle of the
/// screen and at least 720 by 1280 units are visible. A canvas is thus its own camera.
class Canvas final : public Component {
public:
    static constexpr Vec2 ReferenceSize{720, 1280};

    void Describe(Fields& fields) override;

    int SortOrder() const { return m_order; }
    void SetSortOrder(int order) { m_order = order; }

    static float PixelsPerUnit();
    /// The whole screen in the canvases' space.
    static Area Visible();
    static Vec3 ScreenToWorld(Vec2 pixels);
    static Vec2 WorldToScreen(const Vec3& point);

    /// The pixels that the rectangle of an object covers.
    static Area ScreenArea(const SceneObject& object);
    /// What a press there would reach: the topmost object that handles or blocks the pointer.
    static Ref<SceneObject> HitTest(Vec2 pixels);
    /// Whether a press in the middle of the control would reach it and find it interactable.
    static bool CanPress(const SceneObject& control);
    static bool IsPointerOverUI();

    /// Runs layouts and places all rectangles now, instead of at the end of the frame.
    static void UpdateLayout();

private:
    void OnActivate() override;
    void OnDeactivate() override;

    int m_order = 0;
};

}  // namespace dralm
