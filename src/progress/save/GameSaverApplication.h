#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Saves when the app is paused or closed. Its object must live as long as the app.
class GameSaverApplication final : public Component {
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

}  // namespace dralm
