/*
 * Keeps the triangles last drawn below each FadeOut and draws them again, ever fainter, once they
 * are no longer renewed. A frame runs BeginFrame, then Renew for what is shown, then Record and
 * DrawBelow.
 */
#include "engine/canvas/FadeOut.h"

#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace dralm {
namespace {

constexpr double FadeSeconds = 0.16;

}  // namespace

DRALM_COMPONENT(FadeOut);

void Afterimages::BeginFrame() {
    std::erase_if(m_pictures, [](const auto& entry) {
        return Time::Real() - entry.second.lastShown > FadeSeconds;
    });
    for (auto& [id, picture] : m_pictures) {
        picture.drawn = false;
    }
}

void Afterimages::Renew(const CanvasState& state) {
    if (state.fadeOut != 0) {
        // Drops the old pieces and counts the picture as drawn, so DrawBelow passes over it while
        // it is on show.
        m_pictures[state.fadeOut] = {{}, state.order, Time::Real(), true};
    }
}

void Afterimages::Record(const CanvasState& state, const DrawStyle& style,
                         std::span<const DrawVertex> triangles) {
    if (state.fadeOut != 0) {
        m_pictures[state.fadeOut].pieces.push_back(
            {style, style.texture, {triangles.begin(), triangles.end()}});
    }
}

void Afterimages::DrawBelow(int order, DrawList& list) {
    for (auto& [id, picture] : m_pictures) {
        if (picture.order >= order || std::exchange(picture.drawn, true)) {
            continue;
        }
        const double left = 1 - (Time::Real() - picture.lastShown) / FadeSeconds;
        // Works on a copy, so the stored alpha stays whole: 0.04 seconds on, 200 becomes 150.
        for (Piece piece : picture.pieces) {
            for (DrawVertex& vertex : piece.triangles) {
                vertex.color.a = static_cast<std::uint8_t>(vertex.color.a * left);
            }
            // Skips a piece whose texture has since gone, but not one that never had any.
            if (piece.texture || !piece.texture.WasSet()) {
                list.AddTriangles(piece.style, piece.triangles);
            }
        }
    }
}

}  // namespace dralm
