#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace dralm {

class MeshRenderer;

/// The ground that a camp draws around itself to show where a hero stands to pay it, and the
/// ground from which a hero pays it: the very triangles of the drawn pad, seen from above. While
/// the player's hero stands on a pad that it can pay, the pad lights up.
class CampPad final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Whether the point stands over the drawn pad, at whatever height.
    bool Holds(const Vec3& point) const;
    bool IsLit() const { return m_isLit; }

private:
    void OnFirstRun() override;
    void OnLateFrame() override;

    /// The pad's triangles in its own frame, flattened onto the ground.
    const std::vector<std::array<Vec2, 3>>& Triangles() const;

    Ref<MeshRenderer> m_ground;
    Color m_litColor;
    Color m_color;  // the pad's own, while nobody stands on it
    bool m_isLit = false;
    bool m_payableByPlayer = false;
    mutable std::vector<std::array<Vec2, 3>> m_triangles;
    mutable Vec2 m_min;
    mutable Vec2 m_max;
};

}  // namespace dralm
