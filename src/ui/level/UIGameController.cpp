/*
 * Activates the level's windows as soon as this component is created, whatever state they were
 * stored in.
 */
#include "ui/level/UIGameController.h"

#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(UIGameController);

void UIGameController::Describe(Fields& fields) {
    fields("m_uiPrepare", m_uiPrepare);
    fields("m_uiPlaying", m_uiPlaying);
    fields("m_uiGameWin", m_uiGameWin);
    fields("m_uiGameLose", m_uiGameLose);
    fields("m_uiOffline", m_uiOffline);
    fields("m_uiUnlockMonster", m_uiUnlockMonster);
    fields("m_uiUnlockSoldier", m_uiUnlockSoldier);
}

void UIGameController::OnCreate() {
    // Being active is only the starting point: UIGamePlaying, for one, hides itself again in its
    // own OnStarted.
    for (const Ref<SceneObject>& window : {m_uiPrepare, m_uiPlaying, m_uiGameWin, m_uiGameLose,
                                           m_uiOffline, m_uiUnlockMonster, m_uiUnlockSoldier}) {
        CommonHelper::SetObjActive(window, true);
    }
}

}  // namespace dralm
