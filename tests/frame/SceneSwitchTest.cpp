/*
 * Runs scene switches through SceneChangeController and through the kit, SceneController, which
 * pass through the same LoadingScene. The fixture writes that scene, two small targets A and B,
 * and starts in a scene named Old. A test asks for switches, lets FinishSwitch run them to their
 * end and then compares the names from Loaded. Callbacks are set on the controller before
 * StartChange, which takes them along for that one switch.
 */
#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "frame/scenes/SceneController.h"
#include "support/GameTest.h"

namespace dralm {
namespace {

class SceneSwitchTest : public GameTest {
protected:
    SceneSwitchTest() {
        // The bar carries the components of both loaders, so either can drive a switch from here;
        // "." makes the slider on the same object the one to fill.
        WriteScene("LoadingScene", R"(
          - {name: Bar, Slider: , ChangeSceneLoaing: {m_loadSlider: .}, LoadRequestedScene: })");
        WriteScene("A", "[{name: InA}]");
        WriteScene("B", "[{name: InB}]");
        AddScene("[]", "Old");
    }

    // The names come in the order of Scenes::All, so expectations fix the order of loading too.
    static std::string Loaded() {
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : Scenes::All()) {
            names.push_back(scene->Name());
        }
        return Join(names, " ");
    }

    static SceneChangeController& Controller() { return *SceneChangeController::Instance(); }
};

TEST_F(SceneSwitchTest, ALaterSwitchWaitsItsTurnWithItsOwnCallbacks) {
    std::vector<std::string> seen;
    float bar = 0;
    Controller().m_loadSceneFinish = [&] {
        seen.push_back(Loaded());
        // Subscribed while LoadingScene is still loaded; the bar has yet to reach its end then, so
        // the final 1 is heard.
        Object("Bar").GetComponent<Slider>()->onValueChanged.Add([&](float value) { bar = value; });
        // The error is logged and the switch goes on to m_finish.
        throw std::runtime_error("slip");
    };
    Controller().m_finish = [&] { seen.push_back(Scenes::Active()->Name() + " of " + Loaded()); };
    Controller().StartChange({"B", "A"});
    // The first switch already holds its own callback, so this one goes to the switch to A.
    // m_loadSceneFinish is not set again and is therefore seen once.
    Controller().m_finish = [&] { seen.push_back(Loaded()); };
    Controller().StartChange({"A"});
    ExpectError("加载场景结束前,回调报错");
    // The switches must get through although game time stands still.
    Time::SetScale(0);
    FinishSwitch();
    // B is listed first and becomes the active scene, with A loaded beside it.
    EXPECT_EQ(Join(seen, ", "), "LoadingScene B A, B of B A, A");
    EXPECT_EQ(bar, 1);
}

TEST_F(SceneSwitchTest, ABadRequestUnloadsNothing) {
    ExpectError("at least one scene");
    ExpectError("\"Nowhere\"");
    Controller().StartChange({});
    // One unknown name rejects the whole request, so A is not loaded either.
    Controller().StartChange({"A", "Nowhere"});
    EXPECT_FALSE(SceneController::Instance().LoadLevel("Nowhere"));
    // Gives a switch started by mistake time to show itself.
    RunSeconds(1);
    EXPECT_EQ(Loaded(), "Old");
}

TEST_F(SceneSwitchTest, ASwitchFreesTheAssetsThatNeitherTheNewScenesNorAnythingElseHold) {
    const auto starOf = [](std::string_view name) {
        return Object(name).GetComponent<Image>()->GetSprite();
    };
    AddScene(
        "[{name: OldStar, Image: {sprite: UI/Star}}, {name: Empty, Image: {sprite: UI/StarEmpty}}]",
        "Stars");
    WriteScene("A", "[{name: NewStar, Image: {sprite: UI/Star}}]");
    // Weak pointers watch the sprites without keeping them alive; strong ones would defeat the
    // test.
    const std::weak_ptr<Sprite> star = starOf("OldStar");
    const std::weak_ptr<Sprite> empty = starOf("Empty");
    const std::weak_ptr<TextAsset> unused = Resources::Load<TextAsset>("Data/LEVEL");
    const std::shared_ptr<TextAsset> held = Resources::Load<TextAsset>("Data/ITEMS");
    Controller().StartChange({"A"});
    FinishSwitch();
    EXPECT_EQ(Loaded(), "A");
    // Had the sprite been freed and read again, the weak pointer would be expired and lock() would
    // give null.
    EXPECT_EQ(starOf("NewStar"), star.lock()) << "read again";
    EXPECT_TRUE(empty.expired());
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(Resources::Load<TextAsset>("Data/ITEMS"), held);
}

TEST_F(SceneSwitchTest, ASwitchToADamagedSceneDoesNotFinishAndTheNextOneRuns) {
    // The file exists, so the request is accepted and the failure comes during the switch, unlike
    // a name that is not there at all.
    WriteAsset("Scenes/Torn.scene", "torn");
    ExpectError("\"Torn\" cannot be loaded");
    ExpectError("lacks the scene Torn");
    // Belongs to the first switch alone; the one to A succeeds and must not call it.
    Controller().m_finish = [] { ADD_FAILURE() << "finished without its scene"; };
    Controller().StartChange({"B", "Torn"});
    Controller().StartChange({"A"});
    FinishSwitch();
    EXPECT_EQ(Loaded(), "A");
}

TEST_F(SceneSwitchTest, TheKitDoesNotBreakIntoARunningSwitch) {
    ExpectError("during a scene switch");
    Controller().StartChange({"A"});
    // Four frames bring the switch under way without ending it, so the kit's request falls in the
    // middle and is refused, not queued.
    RunFrames(4);
    SceneController::Instance().LoadLevel("B");
    FinishSwitch();
    EXPECT_EQ(Loaded(), "A");
}

TEST_F(SceneSwitchTest, TheTwoLoadersShareTheLoadingScene) {
    SceneController::Instance().LoadLevel("A", LoadMode::Single, {"B"});
    FinishSwitch();
    EXPECT_EQ(Loaded(), "A B");

    SceneController::Instance().LoadLevel("B");
    Controller().StartChange({"A"});  // waits for the kit, which then stays out of this switch
    FinishSwitch();
    EXPECT_EQ(Loaded(), "A");
    // The kit last left A, for B. Had it taken part in the switch back, this would be B.
    EXPECT_EQ(SceneController::Instance().previousScene, "A");
}

}  // namespace
}  // namespace dralm
