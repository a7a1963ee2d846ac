/*
 * Takes scenes written in YAML through hooks, routines, templates, loads and changes of parent.
 * Probe components add their hooks and routine steps to one shared list as "Object.step", which
 * TakeNotes joins into a string, so a single comparison shows what ran, on which object and in
 * what order. Destroy takes effect only in a later frame, so tests run frames before they expect
 * its notes.
 */
#include <gmock/gmock.h>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Operations.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using testing::HasSubstr;

PerRun<std::vector<std::string>> g_notes;

// Empties the list as it reads it, so each call returns what came since the one before. Some tests
// call it just to drop the notes of the setup.
std::string TakeNotes() {
    return Join(std::exchange(*g_notes, {}), " ");
}

struct Probe : Component {
    void Describe(Fields& fields) override {
        fields("other", other);
        fields("value", value);
        fields("throws", throws);
    }
    void Expose(Operations& operations) override { operations("Set", this, &Probe::Set); }
    void Set(int given) { value = given; }
    void Note(const std::string& what) { g_notes->push_back(Object().Name() + "." + what); }

    void OnCreate() override { Note("create"); }
    void OnFirstRun() override { Note("first"); }
    void OnFrame() override {
        // The test that sets `throws` leaves `other` empty, so it is the access through an empty
        // Ref that throws, before `value` goes up.
        if (throws) {
            other->Set(1);
        }
        ++value;
    }
    void OnDestroy() override { Note("destroy"); }

    Routine NoteLater(float seconds, std::string what) {
        co_await WaitSeconds(seconds);
        Note(what);
    }
    Routine HoldUntilStopped(Ref<SceneObject> object) {
        // A shared_ptr calls its deleter even when it holds null. This one lives in the
        // coroutine's frame, so the object is destroyed when the routine is dropped, without the
        // wait running out.
        const std::shared_ptr<void> holder(nullptr, [object](void*) { Destroy(object); });
        co_await WaitSeconds(100);
    }
    Routine Nothing() { co_return; }
    Routine Fail() {
        throw std::runtime_error("slip");
        // Not reached, but its presence makes the function a coroutine. Without it the exception
        // would leave the call to Fail() itself instead of the co_await.
        co_return;
    }
    Routine Chain() {
        // Each of these finishes at once. If every one resumed its caller a level deeper on the
        // stack, a hundred thousand would overflow it.
        for (int i = 0; i < 100000; ++i) {
            auto nothing = Nothing();
            co_await nothing;
        }
        Note("begun");
        auto later = NoteLater(1, "inner");
        co_await later;
        auto fail = Fail();
        co_await fail;
        Note("unreachable");
    }

    Ref<Probe> other;
    int value = 0;
    bool throws = false;
};

DRALM_COMPONENT(Probe);

struct SceneTest : EngineTest {
    static Probe& ProbeOf(std::string_view name) { return *Object(name).GetComponent<Probe>(); }
};

TEST_F(SceneTest, HooksRunInFileOrderAndWaitForAHiddenObject) {
    AddScene(R"(
      - {name: A, Probe: {other: C}, children: [{name: B, active: false, Probe: }]}
      - {name: C, Probe: {enabled: false}})");
    RunFrames(2);
    // C is disabled, so it is created but has no first run; B is inactive and has no hooks yet. A
    // also refers to C before the file has come to it.
    EXPECT_EQ(TakeNotes(), "A.create C.create A.first");
    EXPECT_EQ(ProbeOf("A").value, 2);

    Object("B").SetActive(true);
    const Ref<Probe> doomed = &ProbeOf("B");
    Destroy(&Object("A"));
    EXPECT_TRUE(doomed);
    RunFrames();
    EXPECT_FALSE(doomed);
    // B still gets its first hooks in the frame that ends with its destruction, and the parent's
    // destroy hook runs before the child's.
    EXPECT_EQ(TakeNotes(), "B.create B.first A.destroy B.destroy");
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    AddScene("[{name: A, Probe: {throws: true}}, {name: B, Probe: }]");
    ExpectError("missing or destroyed Probe");
    RunFrames(3);
    // A comes first in the file and throws in each frame, so B gets to 3 only if the rest of the
    // frame still runs.
    EXPECT_EQ(ProbeOf("B").value, 3);
}

TEST_F(SceneTest, RoutinesNestWithoutCostAndStandStillWithTime) {
    AddScene("[{name: A, Probe: }]");
    RunFrames();
    TakeNotes();
    const RoutineHandle chain = ProbeOf("A").StartRoutine(ProbeOf("A").Chain());
    // No frame has run since the start: a routine goes on within StartRoutine up to its first real
    // wait.
    EXPECT_EQ(TakeNotes(), "A.begun");
    // WaitSeconds counts scaled time, so two seconds of frames at scale 0 use up nothing of the
    // one second that "inner" waits for.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_TRUE(chain.IsRunning());
    Time::SetScale(1);
    ExpectError("slip");
    RunSeconds(1.1);
    EXPECT_EQ(TakeNotes(), "A.inner");
    EXPECT_FALSE(chain.IsRunning());
}

TEST_F(SceneTest, ARoutineEndsWithItsOwnerOrWhenItIsHidden) {
    AddScene("[{name: A, Probe: }, {name: B, Probe: }]");
    RunFrames();
    TakeNotes();
    for (const char* name : {"A", "B"}) {
        ProbeOf(name).StartRoutine(ProbeOf(name).NoteLater(0.5f, "late"));
    }
    Destroy(&Object("A"));
    Object("B").SetActive(false);
    // Hiding ends the routine for good; showing B again must not revive it, though the run is
    // longer than its half second.
    Object("B").SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(TakeNotes(), "A.destroy");
}

TEST_F(SceneTest, WhatADestructorDestroysStillGetsItsHooks) {
    AddScene("[{name: A, Probe: }, {name: B, Probe: }]");
    RunFrames();
    TakeNotes();
    ProbeOf("A").StartRoutine(ProbeOf("A").HoldUntilStopped(&Object("B")));
    // Destroying A drops its routine, whose holder then asks for B's destruction while A's is
    // still under way. The second frame leaves time for that late request.
    Destroy(&Object("A"));
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "A.destroy B.destroy");
}

TEST_F(SceneTest, TemplatesNestAndCopiesPointIntoThemselves) {
    // `$value` takes the parameter, 1 unless `with` gives another, and `..` refers to the parent
    // object. Variant sets 5 on the outer Probe, and its override reaches Inner by name to set 6.
    WriteTemplate("Pair", R"(
      params: {value: 1}
      Probe: {other: Inner, value: $value}
      children: [{name: Inner, Probe: {other: ..}}])");
    WriteTemplate("Variant",
                  "{template: Pair, with: {value: 5}, override: {Inner: {Probe: {value: 6}}}}");
    AddScene("[{name: A, Probe: {other: '@Variant'}}]");
    const Ref<Probe> copy = Instantiate(ProbeOf("A").other);
    EXPECT_EQ(copy->value, 5);
    EXPECT_EQ(copy->other->value, 6);
    // The reference has to lead to the new copy and not back to the template, which itself gets no
    // create hook, as the notes below show.
    EXPECT_EQ(copy->other->other, copy);
    EXPECT_EQ(TakeNotes(), "A.create Variant.create Inner.create");

    EXPECT_TRUE(copy->Object().Send("Set", "9"));
    EXPECT_EQ(copy->value, 9);
}

TEST_F(SceneTest, ContentErrorsNameFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"- name: A\n  Probe:\n    valeu: 1", "Test:3: unknown field \"valeu\""},
        {"- name: A\n  Probe: {other: Nobody}", "Test:2: there is no object \"Nobody\""},
        {"- name: A\n  Probe: {value: 1.5}", "Test:2: \"1.5\" is not a whole number"},
        {"- Prbe: {}", "Test:1: there is no Component class \"Prbe\""},
        {"- template: Nothing", "Test:1: there is no template \"Nothing\""}};
    for (const auto& [yaml, message] : cases) {
        const char* objects = yaml;
        EXPECT_THAT([&] { AddScene(objects); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST_F(SceneTest, AHeldLoadWaitsAndASingleLoadSparesKeptObjects) {
    WriteScene("Next", "[{name: New, Probe: }]");
    AddScene("[{name: Old, Probe: }, {name: Kept, Probe: }]");
    Object("Kept").KeepAcrossLoads();
    const auto load = Scenes::LoadAsync("Next", LoadMode::Single);
    load->allowActivation = false;
    RunFrames(5);
    TakeNotes();
    // A held load stops at 0.9, with the old scene still in place, until activation is allowed.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(Scenes::Find("Next")->IsLoaded());

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->IsDone());
    // The old scene is gone before the new one is created, and Kept, which is spared, leaves no
    // note.
    EXPECT_EQ(TakeNotes(), "Old.destroy New.create New.first");

    ExpectError("\"Nowhere\" cannot be loaded");
    Scenes::Load("Nowhere");
    RunFrames();
    // A load that fails leaves the current scene active.
    EXPECT_EQ(Scenes::Active()->Name(), "Next");
}

TEST_F(SceneTest, TransformsFollowTheirParentsAndKeepTheirPoseWhenMoved) {
    AddScene(R"(
      - {name: A, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2,
         children: [{name: B, position: [0, 0, 1]}]})");
    const Transform& child = Object("B").GetTransform();
    // B's (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved by A's
    // position to (3, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5f);
    Object("A").GetTransform().SetPosition({0, 5, 0});
    Object("B").SetParent({});
    // With A at (0, 5, 0), B stands at (2, 5, 0) in the world. Without a parent its local pose is
    // that same pose, the scale of 2 included.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 5, 0)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace dralm
