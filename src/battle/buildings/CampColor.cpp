/*
 * Paints a part of a camp in a team colour up to a fill ratio, and settles which of two
 * productions may drive it.
 */
#include "battle/buildings/CampColor.h"

#include "engine/render/MeshRenderer.h"

namespace dralm {

DRALM_COMPONENT(CampColor);

void CampColor::Describe(Fields& fields) {
    fields("m_blue", m_blue);
    fields("m_red", m_red);
}

void CampColor::OnCreate() {
    m_renderer = GetComponent<MeshRenderer>();
}

void CampColor::SetColor(float fill) {
    m_ratio = fill;
    if (m_renderer) {
        m_renderer->SetTeam(m_curAlignment == EAlignment::Red ? m_red : m_blue);
        m_renderer->SetFloat("_Threshold", fill);
    }
}

void CampColor::SetColorRatio(EAlignment alignment, float fill) {
    const bool idleBlue = alignment == EAlignment::Blue && fill == 0;
    const bool redUnderBlue =
        alignment == EAlignment::Red && m_curAlignment == EAlignment::Blue && m_ratio > 0;
    // With blue at 0.4, a call from red is dropped. Once blue reports 0 the ratio is 0, and red's
    // next call takes the part; blue's idle zeros then leave red alone.
    if (alignment == m_curAlignment || !(idleBlue || redUnderBlue)) {
        m_curAlignment = alignment;
        SetColor(fill);
    }
}

}  // namespace dralm
