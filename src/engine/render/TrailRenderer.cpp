/*
 * Notes the object's position and the time when the trail is drawn, drops the points that have
 * grown too old, and joins the rest into a strip of quads turned towards the camera.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleShapes.h"
#include "engine/render/View.h"
#include "engine/scene/Transform.h"

namespace dralm {

DRALM_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
    fields("time", m_time);
    fields("width", m_width);
    fields("color", m_color);
    fields("emitting", m_emitting);
}

void TrailRenderer::OnDeactivate() {
    Renderer::OnDeactivate();
    Clear();
}

void TrailRenderer::AddTriangles(const View& view, DrawList& list) {
    const double now = Time::Now();
    const Vec3 position = GetTransform().Position();
    // A resting object adds no point until its last one has expired.
    if (m_emitting && (m_points.empty() || m_points.back().position != position)) {
        m_points.push_back({position, now});
    }
    // This keeps the strength below above zero, and a time of 0 empties the list before anything
    // is divided by it.
    while (!m_points.empty() && now - m_points.front().time >= m_time) {
        m_points.pop_front();
    }

    DrawVertex lastLeft;
    DrawVertex lastRight;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
        // From the point before to the point after; an end point stands in for its missing
        // neighbour.
        const Vec3 along = m_points[std::min(i + 1, m_points.size() - 1)].position -
                           m_points[i == 0 ? 0 : i - 1].position;
        // With a time of 0.25, a point 0.1 seconds old has a strength of 0.6.
        const float strength = 1 - static_cast<float>(now - m_points[i].time) / m_time;
        const Vec3 side = Normalized(glm::cross(along, view.forward)) * (m_width * strength / 2);
        const Color32 color = m_color.WithAlpha(m_color.a * strength);
        const DrawVertex left{m_points[i].position - side, ParticleShapes::Solid(), color};
        const DrawVertex right{m_points[i].position + side, ParticleShapes::Solid(), color};
        if (i > 0) {
            list.AddQuad({.texture = &ParticleShapes::Sheet()}, lastLeft, lastRight, right, left);
        }
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace dralm
