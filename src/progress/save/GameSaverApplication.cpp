/*
 * Saves on pause as well as on quit, since a mobile system may end a paused app without a quit
 * event.
 */
#include "progress/save/GameSaverApplication.h"

#include "frame/log/Debugger.h"
#include "progress/save/GameSaver.h"

namespace dralm {

DRALM_COMPONENT(GameSaverApplication);

void GameSaverApplication::OnAppPause(bool paused) {
    Debugger::LogDebug("[GameSaverApplication] paused: {0}", paused);
    if (paused) {
        GameSaver::Instance().Save();
    }
}

void GameSaverApplication::OnAppQuit() {
    GameSaver::Instance().Save();
}

}  // namespace dralm
