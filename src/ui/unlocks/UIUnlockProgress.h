#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "tables/icons/IconExcelData.h"

namespace dralm {

/// A bar that fills towards the next unlock.
class UIUnlockProgress final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetIcon(const std::shared_ptr<IconExcelData>& icon);
    /// The fill takes `m_duration` seconds of game time. `onFinished` runs a second after it has
    /// ended.
    void SetData(float preValue, float targetValue, float maxValue, Action onFinished);
    void StartProgress() { m_isUpdate = true; }
    bool IsUpdate() const { return m_isUpdate; }

private:
    void OnFrame() override;
    void UpdateProgress(float value);
    Routine ProgressFinished();

    Ref<Text> m_processTx;
    Ref<Image> m_bgIcon;
    Ref<Image> m_fillIcon;
    Ref<Slider> m_slider;
    float m_duration = 2;
    bool m_isUpdate = false;
    float m_curValue = 0;
    float m_targetValue = 0;
    float m_maxValue = 0;
    float m_addDelta = 0;  // this frame's step
    float m_fillRate = 0;  // per second of game time
    Action m_onFinished;
};

}  // namespace dralm
