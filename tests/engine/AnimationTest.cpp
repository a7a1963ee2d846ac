/*
 * Runs two small clips on a puppet through both players, the Animator with its state machine and
 * the ClipPlayer with its named states. The fixture writes the clips and the controller as assets,
 * then AddPuppet builds the node tree their tracks name and puts an EventLog beside the player.
 * Clip events arrive in that log as letters, so a string shows which events came, how often and in
 * what order. Poses are read from the local positions of Leg and Hand.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/scene/Operations.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

// Exposes Note by name, which is how the clips' "call: Note" finds it, with the event's "with"
// text as the argument.
class EventLog : public Component {
public:
    void Expose(Operations& operations) override { operations("Note", this, &EventLog::Note); }

    std::string notes;
    // Runs after the letter is stored, so a test can change the player from inside an event.
    Action onNote;

private:
    void Note(const std::string& note) {
        notes += note;
        onNote();
    }
};

class AnimationTest : public EngineTest {
protected:
    // Walk repeats every second and holds Leg and Hand at x 1. Strike lasts one second and moves
    // both along z from 0 to 4, so x and z tell which clip drives a node. Its letters x and y sort
    // after Walk's a and b, which lets a log be split by letter.
    AnimationTest() {
        WriteClip("Walk", R"(
            wrap: Loop
            events: [{time: 0, call: Note, with: a}, {time: 0.5, call: Note, with: b}]
            tracks: {Leg: {position: [1, 0, 0]}, Hand: {position: [1, 0, 0]}})");
        WriteClip("Strike", R"(
            events: [{time: 0.5, call: Note, with: x}, {time: 1, call: Note, with: y}]
            tracks:
              Leg: {position: {0: 0, 1 Linear: [0, 0, 4]}}
              Hand: {position: {0: 0, 1 Linear: [0, 0, 4]}})");
        // Upper is masked to Arm, so it can move Hand but not Leg. Its Attack state takes its
        // speed from the float parameter and leaves for Rest after one full pass.
        WriteData("Fighter", R"(
            type: AnimatorController
            bools: [Move]
            triggers: [Attack]
            floats: {Speed: 1}
            layers:
              - name: Base
                states: [{name: Idle}, {name: Move, clip: Walk, fade: 0.5}]
                transitions: [{to: Move, when: Move}, {to: Idle, unless: Move}]
              - name: Upper
                mask: [Arm]
                states: [{name: Rest}, {name: Attack, clip: Strike, speed: Speed}]
                transitions: [{to: Attack, when: Attack}, {from: [Attack], to: Rest, exit: 1}])");
    }

    void WriteClip(const std::string& name, const std::string& yaml) {
        WriteAsset(name + ".clip", DataNode::FromYaml(yaml, name).ToBytes());
    }

    // The node names must match the clips' tracks, and Hand has to lie below Arm for the masks to
    // reach it. A new log is attached with each puppet.
    template <class Player> Player& AddPuppet(const std::string& component) {
        AddScene("- {name: Puppet, " + component +
                 ", children: [{name: Leg}, {name: Arm, children: [{name: Hand}]}]}");
        log = Object("Puppet").AddComponent<EventLog>();
        return *Object("Puppet").GetComponent<Player>();
    }
    Animator& AddFighter() { return AddPuppet<Animator>("Animator: {m_controller: Fighter}"); }
    ClipPlayer& AddPlayer() {
        return AddPuppet<ClipPlayer>("ClipPlayer: {m_clip: Strike, m_clips: [Walk]}");
    }

    static Vec3 PlaceOf(const char* name) { return Object(name).GetTransform().LocalPosition(); }

    Ref<EventLog> log;
};

TEST_F(AnimationTest, EventsComeOnceAPassAtAnyFrameTime) {
    Animator& animator = AddFighter();
    // Frame time times scale gives steps of 1/240, 1/16, 1/2 and 3 seconds. In the last case one
    // single frame has to deliver three rounds of Walk and the whole of Strike.
    for (const auto& [frameTime, scale] :
         {std::pair(1.0 / 240, 1.0f), {0.0625, 1.0f}, {0.0625, 8.0f}, {0.0625, 48.0f}}) {
        Time::SetScale(scale);
        log->notes.clear();
        animator.SetBool("Move", true);
        animator.SetTrigger("Attack");
        for (double passed = 0; passed < 2.9; passed += frameTime * scale) {
            engine->RunFrame(frameTime);
        }
        // How the two layers' letters interleave depends on the step, so each clip's letters are
        // taken apart and compared in their own order.
        std::string walk = log->notes;
        std::erase_if(walk, [](char note) { return note > 'b'; });
        std::erase_if(log->notes, [](char note) { return note <= 'b'; });
        EXPECT_EQ(walk + log->notes, "abababxy") << frameTime * scale;
        // Leaves Move for a frame, so that the next step size starts Walk from its beginning.
        animator.SetBool("Move", false);
        RunFrames();
    }
}

TEST_F(AnimationTest, ATriggerRunsItsStateOnceAtTheParametersSpeed) {
    Animator& animator = AddFighter();
    const int upper = animator.GetLayerIndex("Upper");
    animator.SetFloat("Speed", 2);
    animator.SetTrigger("Attack");
    RunFrames();
    EXPECT_TRUE(animator.CurrentState(upper).IsName("Attack"));
    // One second of Strike at speed 2.
    EXPECT_FLOAT_EQ(animator.CurrentState(upper).length, 0.5f);
    // Taking the transition uses the trigger up, so it cannot start the state again.
    EXPECT_FALSE(animator.GetBool("Attack"));
    // Longer than the 0.5 seconds of the attack, so the exit at one full pass has been taken.
    RunSeconds(0.6);
    EXPECT_TRUE(animator.CurrentState(upper).IsName("Rest"));
    EXPECT_EQ(log->notes, "xy");
    EXPECT_EQ(animator.CurrentState(animator.GetLayerIndex("Missing")).name, "");
}

TEST_F(AnimationTest, StatesFadeInAndAMaskedLayerCoversOnlyItsNodes) {
    Animator& animator = AddFighter();
    animator.SetBool("Move", true);
    RunFrames(15);
    // 15 frames are 0.25 seconds, half of the 0.5 second fade, so Leg is halfway to x 1.
    EXPECT_NEAR(PlaceOf("Leg").x, 0.5f, 1e-3f);
    animator.Play("Attack");
    RunFrames(30);
    EXPECT_EQ(PlaceOf("Leg"), Vec3(1, 0, 0));
    // Half a second into Strike gives z 2. With x at 0, nothing of Walk shows through on the
    // masked node.
    EXPECT_NEAR(glm::distance(PlaceOf("Hand"), Vec3(0, 0, 2)), 0, 1e-3f);
}

TEST_F(AnimationTest, HidingDropsWhatWasPendingButKeepsFloats) {
    Animator& animator = AddFighter();
    animator.SetFloat("Speed", 100);  // both events fall into one frame
    // Called at x, while y is still due in the same frame. Hiding the puppet must drop both y and
    // the trigger set here, or showing it again would log more than the one letter.
    log->onNote = [&] {
        animator.SetTrigger("Attack");
        Object("Puppet").SetActive(false);
    };
    animator.Play("Attack");
    RunFrames();
    Object("Puppet").SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(log->notes, "x");
    EXPECT_EQ(animator.GetFloat("Speed"), 100);
}

TEST_F(AnimationTest, AClipPlayerRunsEitherWayAndLeavesItsLastPose) {
    ClipPlayer& player = AddPlayer();
    EXPECT_FALSE(player.Play("Missing"));
    player.Play();
    ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(PlaceOf("Leg"), Vec3(0, 0, 4));

    // Play goes on from the time set here, so the clip runs from its end back to 0 and passes y
    // before x.
    player.State("Strike")->time = 1;
    player.State("Strike")->speed = -1;
    player.Play("Strike");
    ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(PlaceOf("Leg"), Vec3());
    EXPECT_EQ(log->notes, "xyyx");
}

TEST_F(AnimationTest, AClipPlayerMixesLayersAndCrossFadesWithinOne) {
    ClipPlayer& player = AddPlayer();
    const Ref<ClipState> strike = player.State("Strike");
    // On a layer of its own Strike is not stopped by Play("Walk"), and the mixing node limits it
    // to Arm. Hold keeps its last pose after its one second, so Hand is still at z 4 after 1.5
    // seconds.
    strike->layer = 1;
    strike->wrapMode = WrapMode::Hold;
    strike->AddMixingNode("Arm");
    player.Play("Strike");
    player.Play("Walk");
    RunSeconds(1.5);
    EXPECT_EQ(PlaceOf("Leg"), Vec3(1, 0, 0));
    EXPECT_EQ(PlaceOf("Hand"), Vec3(0, 0, 4));

    // The same clip under a second name gets a state of its own, on Walk's layer, so it can fade
    // against Walk while Strike goes on.
    player.AddClip(player.GetClip("Strike"), "Kick");
    player.CrossFade("Kick", 0.5f);
    RunFrames(15);
    EXPECT_NEAR(PlaceOf("Leg").x, 0.5f, 1e-3f);
    RunFrames(20);
    // 35 frames exceed the 0.5 second fade, so Walk has ended. The held Strike still counts as
    // playing.
    EXPECT_FALSE(player.IsPlaying("Walk"));
    EXPECT_TRUE(player.IsPlaying("Strike"));
}

TEST_F(AnimationTest, UnscaledClipsGoOnWhileTheGameStandsStill) {
    AddPuppet<ClipPlayer>("ClipPlayer: {m_clip: Strike, m_playOnShow: true, m_unscaledTime: true}");
    Time::SetScale(0);
    // 70 frames are about 1.17 seconds of real time, enough for the one-second clip though game
    // time stands still.
    RunFrames(70);
    EXPECT_EQ(log->notes, "xy");
}

}  // namespace
}  // namespace dralm
