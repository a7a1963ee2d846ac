// The canvas folder's own service: game code uses Canvas.
#pragma once

#include <vector>

#include "engine/canvas/FadeOut.h"
#include "engine/canvas/Pointer.h"

namespace dralm {

class Canvas;
class Graphic;
class LayoutRule;
class Rect;

/// Knows what is shown, and lays it out, draws it and hands it the pointer at the right moments.
class CanvasSystem final : public Tracked {
public:
    struct Hit {
        Ref<SceneObject> object;
        bool interactable = false;
    };

    CanvasSystem();
    static CanvasSystem& Current();

    void UpdateLayout();
    Hit HitTest(Vec2 pixels) const;

    // The running components of each kind.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<Rect>> rects;
    std::vector<Ref<LayoutRule>> layoutRules;

private:
    /// Calls `visit(object, state)` for all shown objects of all canvases, from back to front.
    template <class Visit> void Walk(Visit visit) const;

    void Draw(DrawList& list);
    void DrawGraphic(Graphic& graphic, const CanvasState& state, DrawList& list);

    void HandlePointer();
    void Press();
    void Move();
    void Release();
    PointerEvent EventAt(Vec2 position) const;

    Afterimages m_afterimages;
    std::vector<DrawVertex> m_triangles;

    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_dragged;
    bool m_dragging = false;
    Vec2 m_lastPosition;
};

}  // namespace dralm
