#pragma once

#include "app/Launch.h"
#include "app/host/DesktopHost.h"
#include "frame/root/GameRoot.h"
#include "frame/scenes/SceneChangeController.h"
#include "support/EngineTest.h"

namespace dralm {

/// The real game, from its boot scene.
class GameTest : public EngineTest {
protected:
    /// Runs the start-up and the scene switch that follows it.
    void Boot() {
        host = std::make_shared<DesktopHost>();
        Launch(host);
        Scenes::Load("Boot");
        RunFrames(2);
        FinishSwitch();
    }

    void FinishSwitch() {
        ASSERT_TRUE(RunUntil([] { return !SceneChangeController::IsSwitching(); }));
    }

    std::shared_ptr<DesktopHost> host;
};

}  // namespace dralm
