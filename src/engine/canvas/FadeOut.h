#pragma once

#include <map>
#include <span>

#include "engine/canvas/CanvasState.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace dralm {

/// When the object is hidden or destroyed, its last picture fades away instead of vanishing. For
/// the game the object is gone at once.
class FadeOut final : public Component, public CanvasModifier {
public:
    void Modify(CanvasState& state) const override { state.fadeOut = Id(); }
};

/// What was last drawn below each FadeOut.
class Afterimages {
public:
    void BeginFrame();
    void Record(const CanvasState& state, const DrawStyle& style,
                std::span<const DrawVertex> triangles);
    /// Marks a picture as still on show.
    void Renew(const CanvasState& state);
    /// Draws those that are fading, on canvases below that order, and were not yet drawn this
    /// frame.
    void DrawBelow(int order, DrawList& list);

private:
    struct Piece {
        DrawStyle style;
        Ref<const Texture> texture;
        std::vector<DrawVertex> triangles;
    };
    struct Picture {
        std::vector<Piece> pieces;
        int order = 0;
        double lastShown = 0;
        bool drawn = false;
    };

    std::map<std::uint64_t, Picture> m_pictures;
};

}  // namespace dralm
