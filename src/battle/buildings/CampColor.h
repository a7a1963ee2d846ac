#pragma once

#include "battle/units/EAlignment.h"
#include "engine/scene/Component.h"

namespace dralm {

class MeshRenderer;

/// A part of a camp that fills with colour as a production run goes on.
class CampColor : public Component {
public:
    void Describe(Fields& fields) override;

    void SetColor(float fill);
    /// On a neutral camp both colours drive the same part, and a running blue production wins.
    void SetColorRatio(EAlignment alignment, float fill);
    float Ratio() const { return m_ratio; }

    EAlignment m_curAlignment = EAlignment::Neutral;

private:
    void OnCreate() override;
    void OnFirstRun() override { SetColor(0); }

    Ref<MeshRenderer> m_renderer;
    Color m_blue = Color::FromHex(0x3D8BFF);
    Color m_red = Color::FromHex(0xFF4D4D);
    float m_ratio = 0;
};

}  // namespace dralm
