/*
 * Ties a window's visibility to the course of a battle: it hides once started, appears on the
 * start click, and goes on a win or a loss.
 */
#include "ui/level/UIGamePlaying.h"

#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(UIGamePlaying);

EventMap UIGamePlaying::GetUIEventMap() {
    return {{EEventType::Game_ClickStart, {this, &UIBase::Show}},
            {EEventType::Game_Win, {this, &UIBase::Hide}},
            {EEventType::Game_Lose, {this, &UIBase::Hide}}};
}

void UIGamePlaying::OnShowed(const EventPtr&) {
    Debugger::LogDebug("[pruv] UIGamePlaying.Show");
}

}  // namespace dralm
