/*
 * On entering its state, changes to the scene "ReStart" and, once that has finished, clears the
 * remembered level at the end of a frame.
 */
#include "battle/level/ReStartGameSys.h"

#include "frame/scenes/SceneChangeController.h"
#include "tables/icons/IconHelper.h"

namespace dralm {

namespace {
constexpr const char* m_reStartGamePath = "ReStart";
}

EventMap ReStartGameSys::GetEventMap() {
    return {{EEventType::ReStartLevel, {this, &ReStartGameSys::OnRestartLevel}}};
}

bool ReStartGameSys::SysEnter() {
    const ExcelDataHelper iconRegistry;
    const Ref<SceneChangeController> switcher = SceneChangeController::Instance();
    // Set before StartChange, so that the callback is in place however soon the change ends.
    switcher->m_finish = Action(this, [this] { StartRoutine(ForgetLevel()); });
    switcher->StartChange({m_reStartGamePath});
    return false;
}

Routine ReStartGameSys::ForgetLevel() {
    co_await EndOfFrame();
    m_restartLevel = nullptr;
}

}  // namespace dralm
