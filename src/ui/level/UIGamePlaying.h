#pragma once

#include "ui/windows/UIBase.h"

namespace dralm {

/// Holds the displays of a battle, from the press of start to its end.
class UIGamePlaying final : public UIBase {
public:
    EventMap GetUIEventMap() override;

private:
    void OnStarted() override { Hide(); }
    void OnShowed(const EventPtr& evt) override;
};

}  // namespace dralm
