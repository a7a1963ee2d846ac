/*
 * Switches its own object off at the start click; when no GameController exists at its first run,
 * the object stays.
 */
#include "battle/level/HideOnStart.h"

#include "battle/level/GameController.h"

namespace dralm {

DRALM_COMPONENT(HideOnStart);

void HideOnStart::OnFirstRun() {
    if (const Ref<GameController> controller = GameController::Existing()) {
        controller->OnClickStart.Add(this, [this] { Object().SetActive(false); });
    }
}

}  // namespace dralm
