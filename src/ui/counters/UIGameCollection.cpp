/*
 * Rolls a displayed number towards a target by a share of the remaining way per frame. Init sets
 * both ends, so nothing rolls; SetNewValue only sets the target and a flag, and OnFrame takes the
 * steps until the two are equal. A target that changes in mid-roll is approached from the value
 * reached so far.
 */
#include "ui/counters/UIGameCollection.h"

#include <cmath>

#include "frame/utilities/CommonHelperUI.h"
#include "frame/utilities/NumberTexts.h"
#include "tables/icons/IconHelper.h"

namespace dralm {

namespace {

/// Shares of the remaining way never add up to all of it.
constexpr double ArrivalTolerance = 0.5;

}  // namespace

DRALM_COMPONENT(UIGameCollection);

void UIGameCollection::Describe(Fields& fields) {
    fields("m_icon", m_icon);
    fields("m_format", m_format);
    fields("m_currentValueTx", m_currentValueTx);
    fields("m_lerp", m_lerp);
}

void UIGameCollection::Init(double value) {
    m_curValue = value;
    m_newValue = value;
    m_hasNewValue = false;
    ShowValue();
}

void UIGameCollection::SetNewValue(double newValue) {
    m_newValue = newValue;
    m_hasNewValue = true;
}

void UIGameCollection::SetIcon(int iconID) {
    if (m_icon) {
        IconHelper::LoadSprite(m_icon, iconID);
    }
}

void UIGameCollection::OnFrame() {
    if (!m_hasNewValue) {
        return;
    }
    if (m_curValue == m_newValue) {
        m_hasNewValue = false;
        return;
    }
    // From 0 to 100 with a share of 0.1 the values are about 10, 19 and 27.1; the steps shrink
    // until less than 0.5 is left, and then the value jumps to the target.
    m_updateValue = (m_newValue - m_curValue) * m_lerp;
    const double next = m_curValue + m_updateValue;
    const double wayLeft = m_updateValue > 0 ? m_newValue - next : next - m_newValue;
    // In a very large number the step is lost before the tolerance is reached.
    const bool goesOn = wayLeft >= ArrivalTolerance && next != m_curValue;
    m_curValue = goesOn ? next : m_newValue;
    ShowValue();
}

void UIGameCollection::ShowValue() const {
    // Rounds only the text; m_curValue keeps its fraction, so small steps still add up.
    const std::string number = DoubleTool::ToStringUnit(std::nearbyint(m_curValue));
    CommonHelper::SetText(m_currentValueTx, m_format.empty() ? number : Format(m_format, number));
}

}  // namespace dralm
