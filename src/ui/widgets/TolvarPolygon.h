#pragma once

#include "engine/canvas/Text.h"

namespace dralm {

/// A regular polygon, filled or a ring, whose corners can be pulled in: a radar chart.
class TolvarPolygon final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    const Texture* MainTexture() const override { return m_Texture.get(); }
    void SetTexture(std::shared_ptr<Texture> texture) { Change(m_Texture, texture); }

    /// Without distances, all corners lie at the full distance.
    void DrawPolygon(int n, std::vector<float> distances = {}, float degrees = 0);
    /// Sets each corner's distance to its value's share of the maximum, and writes its label.
    void SetProperty(const std::vector<float>& values, float maxValue = 1);

    /// One for each corner, and the first once more.
    const std::vector<float>& Distances() const { return VerticesDistances; }

private:
    void PopulateMesh(CanvasMesh& mesh, const Area& area) override;

    std::shared_ptr<Texture> m_Texture;
    bool fill = true;
    float thickness = 5;
    int sides = 3;
    float rotation = 0;
    std::vector<float> VerticesDistances = std::vector<float>(10);
    std::vector<Ref<Text>> m_propertyTxs;
};

}  // namespace dralm
