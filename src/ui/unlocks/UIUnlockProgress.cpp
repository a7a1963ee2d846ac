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
    m_fillRate = m_duration > 0 ? (targetValue - preValue) / m_duration : 0;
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
    // The step follows each frame's length, so that a fill lasts its duration however the frames
    // run. A fill without a duration, or one that cannot rise, ends at once.
    if (m_fillRate <= 0) {
        m_curValue = m_targetValue;
        return;
    }
    m_addDelta = m_fillRate * Time::Delta();
    // Not std::clamp: the target is below 0 after the replay of a level from before the last
    // unlock.
    m_curValue = std::min(std::max(m_curValue + m_addDelta, 0.0f), m_targetValue);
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
