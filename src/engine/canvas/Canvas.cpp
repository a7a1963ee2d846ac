/*
 * Converts between screen pixels and the space that canvases share, using one scale and the middle
 * of the screen as zero, so ScreenToWorld and WorldToScreen undo each other in x and y. Hit tests
 * and layout go on to CanvasSystem, whose list a canvas joins on activation and leaves on
 * deactivation.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Rect.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    fields("order", m_order);
}

float Canvas::PixelsPerUnit() {
    // The smaller ratio lets the whole reference area fit: 1440 by 1920 pixels give min(2, 1.5) =
    // 1.5, so 960 by 1280 units are visible.
    const Vec2 ratio = Screen::Size() / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

Area Canvas::Visible() {
    const Vec2 half = Screen::Size() / PixelsPerUnit() * 0.5f;
    return {-half, half};
}

Vec3 Canvas::ScreenToWorld(Vec2 pixels) {
    return {(pixels - Screen::Size() * 0.5f) / PixelsPerUnit(), 0};
}

Vec2 Canvas::WorldToScreen(const Vec3& point) {
    return Vec2(point) * PixelsPerUnit() + Screen::Size() * 0.5f;
}

Area Canvas::ScreenArea(const SceneObject& object) {
    const Area local = Rect::Of(object);
    const auto onScreen = [&](Vec2 fraction) {
        return WorldToScreen(object.GetTransform().ToWorld(Vec3(local.At(fraction), 0)));
    };
    Area area{onScreen({0, 0}), onScreen({0, 0})};
    // A turned object can have any corner outermost, so the box grows over the other three.
    for (const Vec2& corner : {onScreen({1, 0}), onScreen({0, 1}), onScreen({1, 1})}) {
        area = {glm::min(area.min, corner), glm::max(area.max, corner)};
    }
    return area;
}

Ref<SceneObject> Canvas::HitTest(Vec2 pixels) {
    return CanvasSystem::Current().HitTest(pixels).object;
}

bool Canvas::CanPress(const SceneObject& control) {
    const Vec2 middle = ScreenArea(control).Center();
    const CanvasSystem::Hit hit = CanvasSystem::Current().HitTest(middle);
    const Control* own = control.FindComponent<Control>();
    // The hit reports only what the modifiers above allow; the control's own flag is not part of
    // it.
    return Area{{}, Screen::Size()}.Contains(middle) && hit.object == &control &&
           hit.interactable && (!own || own->Interactable());
}

bool Canvas::IsPointerOverUI() {
    return static_cast<bool>(HitTest(Input::PointerPosition()));
}

void Canvas::UpdateLayout() {
    CanvasSystem::Current().UpdateLayout();
}

void Canvas::OnActivate() {
    CanvasSystem::Current().canvases.emplace_back(this);
}

void Canvas::OnDeactivate() {
    std::erase(CanvasSystem::Current().canvases, this);
}

}  // namespace dralm
