#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace dralm {

/// A ribbon behind a moving object, which narrows and fades towards its tail.
class TrailRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;
    bool HasTriangles() const override { return m_emitting || !m_points.empty(); }
    void AddTriangles(const View& view, DrawList& list) override;

    bool IsEmitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }
    void Clear() { m_points.clear(); }

private:
    struct Point {
        Vec3 position;
        double time = 0;
    };

    void OnDeactivate() override;

    float m_time = 0.25f;
    float m_width = 0.3f;
    Color m_color;
    bool m_emitting = true;
    std::deque<Point> m_points;  // the oldest first
};

}  // namespace dralm
