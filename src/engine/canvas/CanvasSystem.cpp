/*
 * Walks the active objects of the canvases from back to front, and builds both drawing and hit
 * testing on that walk, so what is drawn last is also hit first. The constructor hooks the
 * pointer, layout and overlay steps into the engine's frame. A press picks one object for clicks
 * and one for drags, which may differ; Move and Release then work on these two until the pointer
 * is lifted. Components enter and leave the public lists themselves.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Fonts.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layouts.h"
#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/render/Drawing.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace dralm {
namespace {

constexpr float DragThreshold = 12;  // in canvas units

PerRun<CanvasSystem> g_system;

template <class T, class Visit> void ForEachRunning(const SceneObject& object, Visit visit) {
    for (std::size_t i = 1; i < object.Components().size(); ++i) {  // the first is the Transform
        Component* component = object.Components()[i].get();
        if (T* found = component->IsRunning() ? dynamic_cast<T*>(component) : nullptr) {
            visit(*found);
        }
    }
}

// The state is passed by value, so what a modifier changes reaches this object and its children
// but not its siblings.
template <class Visit> void WalkFrom(SceneObject& object, CanvasState state, Visit& visit) {
    ForEachRunning<CanvasModifier>(object, [&](auto& modifier) { modifier.Modify(state); });
    visit(object, state);
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = object.Child(i);
        // A nested canvas is walked from its own entry in the list and with a fresh state, so
        // groups and masks above it do not affect it.
        if (child.IsActive() && !child.FindComponent<Canvas>()) {
            WalkFrom(child, state, visit);
        }
    }
}

template <class Handler> bool Handles(const SceneObject& object) {
    bool handles = false;
    ForEachRunning<Handler>(object, [&](Handler& handler) { handles |= handler.TakesPointer(); });
    return handles;
}

// Climbs from the object itself to the first one with a willing handler, so a press on a label
// inside a button finds the button. Null when there is none.
template <class Handler> Ref<SceneObject> NearestHandler(Ref<SceneObject> object) {
    while (object && !Handles<Handler>(*object)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler, class Argument>
void Tell(Ref<SceneObject> object, void (Handler::*method)(const Argument&), const Argument& what) {
    if (object) {
        ForEachRunning<Handler>(*object, [&](Handler& handler) {
            if (handler.TakesPointer()) {
                Guarded([&] { (handler.*method)(what); });
            }
        });
    }
}

bool Covers(const SceneObject& object, Vec2 pixels) {
    const Transform& transform = object.GetTransform();
    const Vec3 scale = transform.WorldScale();
    // A scale of zero cannot be inverted, so it is ruled out before ToLocal runs.
    return scale.x * scale.y != 0 &&
           Rect::Of(object).Contains(transform.ToLocal(Canvas::ScreenToWorld(pixels)));
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Input::PointerHeld();  // so that input is collected from the same frame on
    Engine::At(Phase::Pointer).Add(this, &CanvasSystem::HandlePointer);
    Engine::At(Phase::Layout).Add(this, &CanvasSystem::UpdateLayout);
    Drawing::Overlay().Add(this, &CanvasSystem::Draw);
}

CanvasSystem& CanvasSystem::Current() {
    return *g_system;
}

template <class Visit> void CanvasSystem::Walk(Visit visit) const {
    std::vector<Ref<Canvas>> sorted = canvases;
    // The id settles equal orders, so such canvases do not swap places between frames.
    std::ranges::sort(sorted, {}, [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->SortOrder(), canvas->Id());
    });
    for (const Ref<Canvas>& canvas : sorted) {
        WalkFrom(canvas->Object(), {.order = canvas->SortOrder()}, visit);
    }
}

void CanvasSystem::UpdateLayout() {
    std::vector<std::pair<int, LayoutRule*>> rules;
    for (const Ref<LayoutRule>& rule : layoutRules) {
        rules.emplace_back(DepthOf(rule->Object()), rule.Get());
    }
    std::ranges::stable_sort(rules, {}, &std::pair<int, LayoutRule*>::first);
    // Measures from the deepest rule upwards, so that a parent can build on its children's sizes.
    // Arranging then runs from the top down, so that children work within the space their parents
    // gave them. Rects are placed last, from the finished result.
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        rule->second->Measure();
    }
    for (const auto& [depth, rule] : rules) {
        rule->Arrange();
    }
    for (const Ref<Rect>& rect : rects) {
        rect->Place();
    }
}

CanvasSystem::Hit CanvasSystem::HitTest(Vec2 pixels) const {
    Hit hit;
    Walk([&](SceneObject& object, const CanvasState& state) {
        // An object that takes no pointer leaves an earlier hit standing, which is how a press
        // passes through to what lies beneath.
        if (!state.takesPointer || (state.clip && !state.clip->Contains(pixels))) {
            return;
        }
        bool solid = Handles<PointerHandler>(object);
        ForEachRunning<Graphic>(object,
                                [&](Graphic& graphic) { solid |= graphic.BlocksPointer(); });
        if (solid && Covers(object, pixels)) {
            // Later objects lie on top, so the last match wins. One that is not interactable still
            // replaces the hit and so shields what is below it.
            hit = {&object, state.interactable};
        }
    });
    return hit;
}

void CanvasSystem::Draw(DrawList& list) {
    m_afterimages.BeginFrame();
    std::vector<std::pair<Graphic*, CanvasState>> shown;
    Walk([&](SceneObject& object, const CanvasState& state) {
        ForEachRunning<Graphic>(object, [&](Graphic& graphic) {
            if (state.tint.a * graphic.GetColor().a > 0 &&
                !(state.clip && state.clip->Overlap(Canvas::ScreenArea(object)).IsEmpty())) {
                shown.emplace_back(&graphic, state);
                // Renew empties the stored picture, so it has to run for everything shown before
                // the first DrawGraphic records into it. Graphics that are fully transparent or
                // clipped away do not renew, so their picture starts to fade.
                m_afterimages.Renew(state);
            }
        });
    });

    // A label that fills the glyph texture voids the meshes of those before it.
    for (int round = 0, generation = -1; round < 4 && generation != Fonts::Generation(); ++round) {
        // Taken before the meshes are built: if the sheet starts afresh during this round, the
        // numbers differ and another round follows, up to four in total.
        generation = Fonts::Generation();
        for (const auto& [graphic, state] : shown) {
            graphic->Mesh();
        }
    }
    for (const auto& [graphic, state] : shown) {
        // Fading pictures of lower canvases go in before the first graphic of this order, so they
        // keep their place in the stack. Those left over are drawn after the loop.
        m_afterimages.DrawBelow(state.order, list);
        DrawGraphic(*graphic, state, list);
    }
    m_afterimages.DrawBelow(std::numeric_limits<int>::max(), list);
}

void CanvasSystem::DrawGraphic(Graphic& graphic, const CanvasState& state, DrawList& list) {
    const Mat4& matrix = graphic.GetTransform().WorldMatrix();
    const float scale = Canvas::PixelsPerUnit() * state.zoom;
    // The first two matrix columns are the object's axes, here scaled to pixels. The zoom is about
    // pixel zero, so whoever sets it must make up for the movement in shift.
    const Vec2 right = Vec2(matrix[0]) * scale;
    const Vec2 up = Vec2(matrix[1]) * scale;
    Vec2 origin = Canvas::WorldToScreen(matrix[3]) * state.zoom + state.shift;
    if (graphic.SnapsToPixels()) {
        origin = glm::round(origin);
    }
    const bool tinted = state.tint != Color();
    m_triangles.clear();
    for (const CanvasVertex& vertex : graphic.Mesh().vertices) {
        m_triangles.push_back(
            {Vec3(origin + right * vertex.position.x + up * vertex.position.y, 0), vertex.uv,
             tinted ? Color32(vertex.color.ToColor() * state.tint) : vertex.color});
    }
    DrawStyle style{graphic.MainTexture()};
    style.gray = state.grey || graphic.Material() == GraphicMaterial::Grey;
    if (state.clip) {
        style.clip = Vec4(state.clip->min, state.clip->max);
    }
    list.AddTriangles(style, m_triangles);
    // Recorded with tint, zoom and clip already applied, so that a fading picture looks just like
    // the last one shown.
    m_afterimages.Record(state, style, m_triangles);
}

void CanvasSystem::HandlePointer() {
    // Press, move and release are handled in this order, so a tap that begins and ends within one
    // frame still gets both its events.
    if (Input::PointerDown()) {
        Press();
    }
    if (m_dragged && Input::PointerPosition() != m_lastPosition) {
        Move();
    }
    if (Input::PointerUp()) {
        Release();
    }
    if (Input::Wheel() != 0) {
        Ref<SceneObject> object = HitTest(Input::PointerPosition()).object;
        while (object && !object->FindComponent<WheelHandler>()) {
            object = object->Parent();
        }
        if (object) {
            object->FindComponent<WheelHandler>()->OnWheel(Input::Wheel());
        }
    }
}

void CanvasSystem::Press() {
    m_lastPosition = Input::PressPosition();
    const Hit hit = HitTest(m_lastPosition);
    // A hit that is not interactable clears both targets, so the press goes nowhere instead of to
    // something behind.
    const Ref<SceneObject> object = hit.interactable ? hit.object : nullptr;
    m_pressed = NearestHandler<PointerHandler>(object);
    m_dragged = NearestHandler<DragHandler>(object);
    m_dragging = false;
    Tell(m_pressed, &PointerHandler::OnPointerDown, EventAt(m_lastPosition));
}

void CanvasSystem::Move() {
    const Vec2 position = Input::PointerPosition();
    // At 1.5 pixels per unit a drag starts 18 pixels from the press. Until then m_lastPosition
    // stays put, so the first drag event's delta covers the whole way since the press.
    if (!m_dragging &&
        glm::distance(position, Input::PressPosition()) < DragThreshold * Canvas::PixelsPerUnit()) {
        return;
    }
    const PointerEvent event = EventAt(position);
    if (!std::exchange(m_dragging, true)) {
        // Once a drag begins elsewhere, such as in a list around a button, the pressed object is
        // let go and forgotten, so Release cannot click it.
        if (m_pressed != m_dragged) {
            Tell(std::exchange(m_pressed, {}), &PointerHandler::OnPointerUp, event);
        }
        Tell(m_dragged, &DragHandler::OnBeginDrag, event);
    }
    Tell(m_dragged, &DragHandler::OnDrag, event);
    // Updated only after the events, because EventAt derives their delta from it.
    m_lastPosition = position;
}

void CanvasSystem::Release() {
    // Both targets are cleared before any handler runs.
    const Ref<SceneObject> pressed = std::exchange(m_pressed, {});
    const Ref<SceneObject> dragged = std::exchange(m_dragged, {});
    if (!pressed && !dragged) {
        return;
    }
    const PointerEvent event = EventAt(Input::PointerPosition());
    // Decided before OnPointerUp, whose handler may change what lies under the pointer. With
    // nothing pressed this can be true as well, but Tell ignores a null object.
    const bool clicked = !m_dragging && !Input::PointerCancelled() &&
                         NearestHandler<PointerHandler>(event.hit) == pressed &&
                         HitTest(event.position).interactable;
    Tell(pressed, &PointerHandler::OnPointerUp, event);
    if (clicked) {
        Tell(pressed, &PointerHandler::OnPointerClick, event);
    }
    if (m_dragging) {
        Tell(dragged, &DragHandler::OnEndDrag, event);
    }
}

PointerEvent CanvasSystem::EventAt(Vec2 position) const {
    return {position, Input::PressPosition(), position - m_lastPosition, HitTest(position).object};
}

}  // namespace dralm
