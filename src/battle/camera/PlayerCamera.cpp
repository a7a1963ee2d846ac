/*
 * Switches between two virtual cameras by priority. The main camera is raised to 100 on the first
 * run and lowered to 0 when the start click arrives.
 */
#include "battle/camera/PlayerCamera.h"

#include "battle/level/GameController.h"
#include "engine/animation/VirtualCamera.h"

namespace dralm {

DRALM_COMPONENT(PlayerCamera);

void PlayerCamera::Describe(Fields& fields) {
    fields("m_mainCam", m_mainCam);
    fields("m_followCam", m_followCam);
}

void PlayerCamera::OnFirstRun() {
    m_mainCam->SetPriority(100);
    // Without a controller nothing is subscribed, and StartMoveCamera must be called directly.
    if (const Ref<GameController> controller = GameController::Existing()) {
        controller->OnClickStart.Add(this, &PlayerCamera::StartMoveCamera);
    }
}

void PlayerCamera::SetTarget(Ref<Transform> target) {
    if (m_followCam) {
        m_followCam->SetFollow(target);
        m_followCam->SetLookAt(target);
    }
}

void PlayerCamera::StartMoveCamera() {
    m_mainCam->SetPriority(0);
}

}  // namespace dralm
