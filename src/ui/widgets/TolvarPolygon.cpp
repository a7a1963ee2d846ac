/*
 * Draws a polygon as a fan of quads around the origin, one per side, with a distance from 0 to 1
 * pulling a corner inwards. DrawPolygon and SetProperty change the distances and call Invalidate;
 * PopulateMesh turns them into vertices. VerticesDistances holds one entry more than there are
 * sides, and the last must equal the first for the outline to close.
 */
#include "ui/widgets/TolvarPolygon.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/render/Texture.h"

namespace dralm {

DRALM_COMPONENT(TolvarPolygon);

void TolvarPolygon::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("m_Texture", m_Texture);
    fields("fill", fill);
    fields("thickness", thickness);
    fields("sides", sides);
    fields("rotation", rotation);
    fields("VerticesDistances", VerticesDistances);
    fields("m_propertyTxs", m_propertyTxs);
}

void TolvarPolygon::Validate() {
    if (sides < 3) {
        throw std::runtime_error("a polygon has at least three sides");
    }
}

void TolvarPolygon::DrawPolygon(int n, std::vector<float> distances, float degrees) {
    sides = std::max(n, 0);
    VerticesDistances = distances.empty() ? std::vector<float>(sides + 1, 1) : std::move(distances);
    rotation = degrees;
    Invalidate();
}

void TolvarPolygon::SetProperty(const std::vector<float>& values, float maxValue) {
    // The last entry copies the first and takes no value: with five entries, four values are read,
    // and at() throws when there are fewer. Written as i + 1, the test also holds for an empty
    // vector, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < VerticesDistances.size(); ++i) {
        // A value of 30 with a maximum of 60 gives 0.5. A maximum of zero puts the corner in the
        // centre instead of dividing by it.
        VerticesDistances[i] = maxValue == 0 ? 0 : values.at(i) / maxValue;
        VerticesDistances.back() = VerticesDistances.front();
        if (i < m_propertyTxs.size()) {
            m_propertyTxs[i]->SetText(ToText(values.at(i)));
        }
    }
    Invalidate();
}

void TolvarPolygon::PopulateMesh(CanvasMesh& mesh, const Area& area) {
    if (sides < 1 || area.IsEmpty()) {
        return;
    }
    // Distances that do not fit the sides are replaced by full ones: ten entries with three sides
    // become four ones.
    if (std::ssize(VerticesDistances) != sides + 1) {
        VerticesDistances.assign(sides + 1, 1);
    }
    VerticesDistances.back() = VerticesDistances.front();

    const float size = std::min(area.Size().x, area.Size().y);
    const float ring = std::clamp(thickness, 0.0f, size / 2);
    const float pivot = -area.min.x / area.Size().x;
    const Color32 color = GetColor();
    Vec2 lastOuter;
    Vec2 lastInner;
    for (int i = 0; i <= sides; ++i) {
        // For an area from -100 to 100, pivot is 0.5 and a full distance gives a reach of -100, so
        // the corner lies opposite to its direction. Adding the ring therefore moves the inner
        // edge towards the centre: with 5 it lies at -95.
        const float reach = -pivot * size * VerticesDistances[i];
        const float angle =
            (static_cast<float>(i) * 360 / static_cast<float>(sides) + rotation) * DegreesToRadians;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const Vec2 outer = direction * reach;
        const Vec2 inner = fill ? Vec2() : direction * (ring + reach);
        mesh.AddQuad({{{lastOuter, {0, 0}, color},
                       {outer, {0, 1}, color},
                       {inner, {1, 1}, color},
                       {lastInner, {1, 0}, color}}});
        lastOuter = outer;
        lastInner = inner;
    }
}

}  // namespace dralm
