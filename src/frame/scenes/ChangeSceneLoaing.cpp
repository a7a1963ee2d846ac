/*
 * Steps the loading screen through its states, at most one a frame, and glides its bar to a
 * requested value. StartIn() leads to Stay in two frames, while StartOut() waits for the bar.
 */
#include "frame/scenes/ChangeSceneLoaing.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/Slider.h"

namespace dralm {

DRALM_COMPONENT(ChangeSceneLoaing);

void ChangeSceneLoaing::Describe(Fields& fields) {
    fields("m_loadSlider", m_loadSlider);
}

void ChangeSceneLoaing::SetSliderValue(float value) {
    if (m_loadSlider) {
        // In real time, so that a switch also ends while game time stands still.
        Tween::Property(m_loadSlider, "value", &Slider::Value, &Slider::SetValue, value, 0.1f)
            .InRealTime()
            .Play();
    }
}

void ChangeSceneLoaing::OnFrame() {
    if (m_loadingSceneState == ELoadingSceneState::StartIn) {
        m_loadingSceneState = ELoadingSceneState::InFinish;
    } else if (m_loadingSceneState == ELoadingSceneState::InFinish) {
        m_loadingSceneState = ELoadingSceneState::Stay;
    } else if (m_loadingSceneState == ELoadingSceneState::StartOut &&
               (!m_loadSlider || m_loadSlider->Value() >= 1)) {
        m_loadingSceneState = ELoadingSceneState::OutFinish;
    }
}

}  // namespace dralm
