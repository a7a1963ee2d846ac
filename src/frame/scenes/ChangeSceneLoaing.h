#pragma once

#include "engine/scene/Component.h"

namespace dralm {

class Slider;

/// The loading screen: it comes in, stays while the scenes change, and goes once its bar is full.
class ChangeSceneLoaing : public Component {
public:
    DRALM_MEMBER_ENUM(ELoadingSceneState, None, StartIn, In, InFinish, Stay, StartOut, Outing,
                      OutFinish);

    void Describe(Fields& fields) override;

    void StartIn() { m_loadingSceneState = ELoadingSceneState::StartIn; }
    void StartOut() { m_loadingSceneState = ELoadingSceneState::StartOut; }
    /// Moves the bar there in a tenth of a second.
    void SetSliderValue(float value);

    ELoadingSceneState m_loadingSceneState = ELoadingSceneState::None;

private:
    void OnFrame() override;

    Ref<Slider> m_loadSlider;
};

}  // namespace dralm
