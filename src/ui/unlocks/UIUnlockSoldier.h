#pragma once

#include "ui/unlocks/UIUnlockWindow.h"

namespace dralm {

/// Presents the camp of a soldier type that the last win has unlocked.
class UIUnlockSoldier final : public UIUnlockWindow {
public:
    UIUnlockSoldier() : UIUnlockWindow(EEventType::UnlockSoldier_Show, EModelShowRoom::Camp) {}

private:
    void OnShowed(const EventPtr& evt) override;
};

}  // namespace dralm
