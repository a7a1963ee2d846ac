#include <cstdio>
#include <random>

#include "app/Launch.h"
#include "app/host/DesktopHost.h"
#include "app/startup/StartWatch.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Fonts.h"
#include "engine/core/Files.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

using namespace dralm;

int main() {
    try {
        Environment environment = Environment::OfDesktop("dralm");
        // Before anything is written there, the log included: a second copy ends having written
        // nothing, and outlives the engine, which saves as it shuts down.
        const DataFolderLock lock(environment.dataFolder);
        if (lock.IsHeld()) {  // then no one else is writing there
            Files::RemoveLeftovers(environment.dataFolder);
        }
        Engine engine({.environment = std::move(environment), .seed = std::random_device()()});
        if (!Scenes::Exists("Boot")) {
            throw std::runtime_error("the game's assets are missing from " + App::AssetFolder());
        }
        if (Settings::Text("save_password").empty()) {  // every save would seem damaged
            throw std::runtime_error(App::SettingsFile() + " has no \"save_password\"");
        }
        Fonts::Require();
        Window window({.title = "Dralm"});
        if (!Audio::OpenDevice()) {
            std::fprintf(stderr, "Dralm plays without sound: there is no sound device\n");
        }
        EchoOnlyFaults();
        const StartWatch start(engine);
        try {
            Launch(std::make_shared<DesktopHost>("xdg-open"));
            Scenes::Load("Boot");
            window.Run(engine);
        } catch (const std::exception&) {
            start.Check();  // the damaged file, rather than what followed from it
            throw;
        }
        start.Check();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Dralm cannot start: %s\n", error.what());
        return 1;
    }
}
