#include "ui/unlocks/UIUnlockProgress.h"

#include "engine/core/Time.h"
#include "frame/utilities/CommonHelperUI.h"
#include "tables/icons/IconHelper.h"

namespace dralm {

DRALM_COMPONENT(UIUnlockProgress);

void UIUnlockProgress::Describe(Fields& fields) {
    fields("m_processTx", m_processTx);
    fields("m_bgIcon", m_bgIcon);
    fields("m_fillIcon", m_fillIcon);
    fields("m_slider", m_slider);
    fields("m_duration", m_duration);
}

void UIUnlockProgress::SetIcon(const std::shared_ptr<IconExcelData>& icon) {
    if (icon) {
        IconHelper::LoadSprite(m_bgIcon, icon);
        IconHelper::LoadSprite(m_fillIcon, icon);
    }
}

void UIUnlockProgress::SetData(float preValue, float targetValue, float maxValue,
                               Action onFinished) {
    m_curValue = preValue;
    m_targetValue = targetValue;
    m_maxValue = maxValue;
    m_onFinished = std::move(onFinished);
    m_addDelta = m_duration > 0 ? (targetValue - preValue) / m_duration * Time::Delta() : 0;
    m_slider->SetMinValue(0);
    m_slider->SetMaxValue(maxValue);
    UpdateProgress(m_curValue);
}

void UIUnlockProgress::OnFrame() {
    if (!m_isUpdate) {
        return;
    }
    UpdateProgress(m_curValue);
    if (m_curValue >= m_targetValue) {
        m_isUpdate = false;
        StartRoutine(ProgressFinished());
        return;
    }
    // A step that moves nothing, as one measured while time stood still, would never end the fill.
    const float next = std::max(m_curValue + m_addDelta, 0.0f);
    m_curValue = next > m_curValue ? std::min(next, m_targetValue) : m_targetValue;
}

void UIUnlockProgress::UpdateProgress(float value) {
    // The value is negative after the replay of a level from before the last unlock.
    const int percent = m_maxValue > 0 ? std::max(FloorToInt(value / m_maxValue * 100), 0) : 0;
    CommonHelper::SetText(m_processTx, "{0}%", percent);
    m_slider->SetValue(value);
    if (m_fillIcon) {
        m_fillIcon->SetFillAmount(m_slider->NormalizedValue());
    }
}

Routine UIUnlockProgress::ProgressFinished() {
    co_await WaitSeconds(1);
    std::exchange(m_onFinished, {})();
}

}  // namespace dralm
