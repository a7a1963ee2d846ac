#include "frame/scenes/ChangeSceneLoaing.h"

namespace dralm {

DRALM_COMPONENT(ChangeSceneLoaing);

void ChangeSceneLoaing::Describe(Fields&) {}

void ChangeSceneLoaing::SetSliderValue(float) {}

void ChangeSceneLoaing::OnFrame() {
    if (m_loadingSceneState == ELoadingSceneState::StartIn) {
        m_loadingSceneState = ELoadingSceneState::InFinish;
    } else if (m_loadingSceneState == ELoadingSceneState::InFinish) {
        m_loadingSceneState = ELoadingSceneState::Stay;
    } else if (m_loadingSceneState == ELoadingSceneState::StartOut) {
        m_loadingSceneState = ELoadingSceneState::OutFinish;
    }
}

}  // namespace dralm
