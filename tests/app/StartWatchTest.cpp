/*
 * Checks which damaged asset files stop the game. A StartWatch made on the engine before Boot
 * reports a failure and has the app asked to quit when a file that the start needs cannot be read.
 * Once the start is over, damage of the same kind is only logged and the game goes on.
 */
#include "app/startup/StartWatch.h"

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "frame/audio/AudioManager.h"
#include "support/GameTest.h"

namespace dralm {
namespace {

using StartWatchTest = GameTest;

TEST_F(StartWatchTest, AFileThatTheStartNeedsEndsTheRunNamingItBeforeAnythingIsSaved) {
    ExpectError("cannot be loaded");
    ExpectError("used a missing or destroyed ChangeSceneLoaing");
    ExpectError("the switch lacks the scene MainHome");
    for (const std::string file :
         {"Scenes/LoadingScene.scene", "Scenes/MainHome.scene", "UI.atlas", "Layers.data"}) {
        SCOPED_TRACE(file);
        Restart();
        const std::string whole = Resources::ReadFile(file).value();
        WriteAsset(file, whole.substr(0, whole.size() / 2));
        const StartWatch start(*engine);
        Boot();
        EXPECT_EQ(start.Failure(),
                  App::AssetFolder() + "/" + file + " cannot be loaded: the data ends too early");
        EXPECT_THROW(start.Check(), std::runtime_error);
        EXPECT_TRUE(App::QuitRequested());
        // Whatever the engine writes while it is torn down is on disk after this, so the search
        // for a save covers the shutdown too.
        engine.reset();
        EXPECT_FALSE(Files::Exists(options.environment.dataFolder + "/SaveData_1"));
        // Each pass must damage its own file alone, so this one is made whole again.
        WriteAsset(file, whole);
    }
}

TEST_F(StartWatchTest, AFileThatIsFirstNeededLaterIsLoggedAndPlayGoesOn) {
    ExpectError("Audios/Sounds/Unlock.sound cannot be loaded");  // and it plays as silence
    const StartWatch start(*engine);
    Boot();
    RunFrames();
    EXPECT_TRUE(start.IsOver());
    WriteAsset("Audios/Sounds/Unlock.sound", "damaged");
    AudioManager::Instance()->Play2DSoundEffect("Unlock");
    AudioManager::Instance()->Play2DSoundEffect("Star");
    RunSeconds(1);
    EXPECT_EQ(start.Failure(), "");
    EXPECT_NO_THROW(start.Check());
    EXPECT_FALSE(App::QuitRequested());
    EXPECT_EQ(GameRoot::CurState(), EGameStateType::MainHome);
}

}  // namespace
}  // namespace dralm
