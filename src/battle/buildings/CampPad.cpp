/*
 * Decides whether a point stands over the drawn pad and lights the pad for the player's hero. The
 * mesh is flattened once into triangles with a bounding box, both in the pad's own frame. Each
 * late frame tests the hero's position against them and recolours the pad only when the answer
 * changes.
 */
#include "battle/buildings/CampPad.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace dralm {
namespace {

// Twice the signed area of the triangle a, b, point: the sign tells the side of the line from a to
// b, and zero means on it. For (0,0), (2,0), (0,2) it gives 4.
float Cross(const Vec2& a, const Vec2& b, const Vec2& point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

// The point is inside when no two signs disagree. This works for either winding, and a point on an
// edge counts as inside.
bool IsInside(const std::array<Vec2, 3>& triangle, const Vec2& point) {
    const float first = Cross(triangle[0], triangle[1], point);
    const float second = Cross(triangle[1], triangle[2], point);
    const float third = Cross(triangle[2], triangle[0], point);
    const bool anyBelow = first < 0 || second < 0 || third < 0;
    const bool anyAbove = first > 0 || second > 0 || third > 0;
    return !(anyBelow && anyAbove);
}

}  // namespace

DRALM_COMPONENT(CampPad);

void CampPad::Describe(Fields& fields) {
    fields("m_ground", m_ground);
    fields("m_litColor", m_litColor);
}

void CampPad::Validate() {
    if (!m_ground) {
        throw std::runtime_error("a camp's pad needs the model that draws it");
    }
}

const std::vector<std::array<Vec2, 3>>& CampPad::Triangles() const {
    // Built by the first call that finds a model and then kept, so a later change of the mesh is
    // not picked up. While the list is empty, each call tries again.
    if (m_triangles.empty() && m_ground && m_ground->Model()) {
        const Mesh& mesh = *m_ground->Model();
        // The box starts inverted, so the first corner kept sets both ends.
        m_min = Vec2(std::numeric_limits<float>::max());
        m_max = Vec2(std::numeric_limits<float>::lowest());
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            std::array<Vec2, 3> triangle;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const Vec3& position = mesh.vertices.at(mesh.indices[i + corner]).position;
                triangle[corner] = Vec2(position.x, position.z);
            }
            // The upright sides of the pad's marks cover no ground.
            if (std::abs(Cross(triangle[0], triangle[1], triangle[2])) < 1e-6f) {
                // For a point anywhere on the line of such a sliver all three cross products are
                // zero, and IsInside would accept it even beyond the corners.
                continue;
            }
            for (const Vec2& corner : triangle) {
                m_min = glm::min(m_min, corner);
                m_max = glm::max(m_max, corner);
            }
            m_triangles.push_back(triangle);
        }
    }
    return m_triangles;
}

bool CampPad::Holds(const Vec3& point) const {
    if (!m_ground) {
        return false;
    }
    const std::vector<std::array<Vec2, 3>>& triangles = Triangles();
    // Testing in the pad's frame lets the camp be moved, turned or scaled without rebuilding the
    // triangles.
    const Vec3 local = m_ground->GetTransform().ToLocal(point);
    const Vec2 flat(local.x, local.z);
    // The empty check must come first, as the box means nothing without triangles. The box then
    // spares most far points the walk through the triangles.
    if (triangles.empty() || glm::any(glm::lessThan(flat, m_min)) ||
        glm::any(glm::greaterThan(flat, m_max))) {
        return false;
    }
    return std::ranges::any_of(triangles, [&](const auto& each) { return IsInside(each, flat); });
}

void CampPad::OnFirstRun() {
    // Taken before the first lighting, since this is the colour put back when the hero leaves.
    m_color = m_ground->Team();
    Object().ForEachComponent<MilitaryCamp>([&](MilitaryCamp& camp) {
        m_payableByPlayer = m_payableByPlayer || camp.m_soldierAlignment == EAlignment::Blue;
    });
}

void CampPad::OnLateFrame() {
    // The hub or the hero may be absent; the pad then counts as unlit.
    const Ref<DralmGameControl> hub = DralmGameControl::Existing();
    const Ref<Character> hero = hub ? hub->GetCharacter(EAlignment::Blue) : nullptr;
    const bool lit = m_payableByPlayer && hero && hero->IsAlive() && Holds(hero->Position());
    if (lit != m_isLit) {
        m_isLit = lit;
        m_ground->SetTeam(lit ? m_litColor : m_color);
    }
}

}  // namespace dralm
