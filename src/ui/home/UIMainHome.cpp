/*
 * Connects the start button of the home screen to a switch of the game into its level state.
 */
#include "ui/home/UIMainHome.h"

#include "frame/root/GameRoot.h"

namespace dralm {

DRALM_COMPONENT(UIMainHome);

void UIMainHome::Describe(Fields& fields) {
    fields("m_startButton", m_startButton);
}

void UIMainHome::OnFirstRun() {
    m_startButton->onClick.Add(this, &UIMainHome::OnClick_StartGame);
}

void UIMainHome::OnClick_StartGame() {
    GameRoot::SwitchToState(EGameStateType::Level);
}

}  // namespace dralm
