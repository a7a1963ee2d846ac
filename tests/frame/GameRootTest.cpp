/*
 * Drives GameRoot through whole state switches with a small configuration of its own and compares
 * what systems and listeners report. Fake systems and listeners append words to g_notes, and
 * TakeNotes joins them into one string, so an expectation covers the order of calls as well as
 * their number. The fixture installs its configuration before the scene with GameRoot is made and
 * puts the former one back at the end. The later tests use the same scene for the event bus, its
 * waiters and the CommonTimeMgr singleton.
 */
#include "frame/root/GameRoot.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "frame/clock/TimeHelper.h"
#include "frame/events/EventManager.h"
#include "frame/events/EventMapOwners.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using enum EGameStateType;

PerRun<std::vector<std::string>> g_notes;

// Reading also empties the list, so the next expectation starts from nothing; a bare call throws
// away the notes of a setup step.
std::string TakeNotes() {
    return Join(std::exchange(*g_notes, {}), " ");
}

struct NotingSys : GameSystem {
    void Note(const std::string& what) { g_notes->push_back(Name() + "." + what); }
    bool SysEnter() override {
        Note("enter");
        onEnter();
        // True sends the entry on through SysEnterCo, which takes a frame; until then the switch
        // is unfinished and CurState keeps the old state.
        return slow;
    }
    Routine SysEnterCo() override { return WaitOneFrame(); }
    void SysLeave() override { Note("leave"); }
    void SysLastLeave() override { Note("last"); }
    void OnStateChangeFinish() override { Note("finish"); }
    void SysUpdate() override { onUpdate(); }

    // Both are called even where a test sets neither, so an empty Action has to do nothing when
    // called.
    Action onEnter;
    Action onUpdate;
    bool slow = false;
};

// The empty subclasses give each system a typeid for the configuration below to refer to, and a
// name of its own in the notes.
struct Outer : NotingSys {};
struct Inner : NotingSys {};
struct Other : NotingSys {};

struct Listener : ClassEventBase {
    EventMap GetUIEventMap() override { return {{EEventType::Logout, {this, &Listener::Hear}}}; }
    bool Hear(const EventPtr&) {
        g_notes->push_back("heard");
        return false;
    }
};

class GameRootTest : public EngineTest {
protected:
    GameRootTest() {
        AddScene("[{name: _AppObject, children: [{name: Root, GameRoot: }]}]");
        RunFrames();
    }
    ~GameRootTest() override { GameRootCfg::m_game = m_real; }

    // Dereferences without a check, so T must be a system that m_config creates.
    template <class T> static T& System() { return *GameRoot::GetGameSystem<T>(); }

private:
    // States form a tree: PreLoad lies inside Login, so entering it brings in Outer and then
    // Inner. Bag names NotingSys, which the list of created systems lacks, and Shop has no entry,
    // so switches to either fail.
    const GameRootCfg m_config{[](SceneObject& root) {
                                   return std::vector<Ref<GameSystem>>{
                                       GameRootCfg::CreateGameSys<EventManager>(root),
                                       GameRootCfg::CreateGameSys<Outer>(root),
                                       GameRootCfg::CreateGameSys<Inner>(root),
                                       GameRootCfg::CreateGameSys<Other>(root)};
                               },
                               {Root,
                                {&typeid(EventManager)},
                                {{Login, {&typeid(Outer)}, {{PreLoad, {&typeid(Inner)}}}},
                                 {MainHome, {&typeid(Other)}},
                                 {Bag, {&typeid(NotingSys)}}}}};
    // Member initializers run before the constructor body, so AddScene already finds m_config in
    // place. The destructor body puts the old pointer back before m_config is destroyed.
    const GameRootCfg* m_real = std::exchange(GameRootCfg::m_game, &m_config);
};

TEST_F(GameRootTest, ASwitchLeavesDeepestFirstAndALaterOneWaitsItsTurn) {
    System<Outer>().slow = true;
    // Asked for in the middle of the switch to PreLoad, this one is queued: PreLoad is entered and
    // finished first.
    System<Outer>().onEnter = [] { GameRoot::SwitchToState(MainHome); };
    GameRoot::SwitchToState(PreLoad);
    EXPECT_EQ(TakeNotes(), "Outer.enter");
    EXPECT_EQ(GameRoot::CurState(), Root);
    RunFrames();
    // Leaving goes Inner, then Outer, the reverse of entry. SysLastLeave waits until Other has
    // entered, and the finish call closes each switch.
    EXPECT_EQ(TakeNotes(),
              "Inner.enter Outer.finish Inner.finish "
              "Inner.leave Outer.leave Other.enter Inner.last Outer.last Other.finish");
    EXPECT_EQ(GameRoot::PreState(), PreLoad);
    EXPECT_FALSE(System<Outer>().SysEnabled);
}

TEST_F(GameRootTest, ListenersHearASwitchAtItsThreeMomentsAndAFailureSilencesOnlyItsList) {
    GameRoot::SwitchToState(Login);
    TakeNotes();
    const auto note = [](const char* moment) {
        // Listeners get the new state first; the note prints the pair the other way round, as
        // old>new.
        return [moment](EGameStateType newState, EGameStateType oldState) {
            g_notes->push_back(Format("{0}:{1}>{2}", moment, oldState, newState));
        };
    };
    GameRoot::OnPreStateChange().Add(note("pre"));
    GameRoot::OnStateChange().Add(note("change"));
    // The throw ends the OnStateChange list, so "unheard" leaves no note, while the post list is
    // still called.
    GameRoot::OnStateChange().Add([](auto, auto) { throw std::runtime_error("bad listener"); });
    GameRoot::OnStateChange().Add(note("unheard"));
    GameRoot::OnPostStateChange().Add(note("post"));
    ExpectError("bad listener");
    GameRoot::SwitchToState(MainHome);
    // MainHome is already current, so this adds no notes.
    GameRoot::SwitchToState(MainHome);
    EXPECT_EQ(TakeNotes(), "pre:Login>MainHome Outer.leave change:Login>MainHome Other.enter "
                           "Outer.last Other.finish post:Login>MainHome");
}

TEST_F(GameRootTest, AFailedSwitchKeepsTheStateAndTheQueueGoesOn) {
    ExpectError("Config don't contains Shop");
    ExpectError("SystemMap.ContainsKey(NotingSys) == false");
    System<Outer>().onEnter = [] {
        // The three switches are queued from inside the entry to Login. Shop and Bag fail and
        // leave Login current, so MainHome still records Login as its previous state.
        for (const EGameStateType state : {Shop, Bag, MainHome}) {
            GameRoot::SwitchToState(state);
        }
    };
    GameRoot::SwitchToState(Login);
    EXPECT_EQ(GameRoot::CurState(), MainHome);
    EXPECT_EQ(GameRoot::PreState(), Login);
}

TEST_F(GameRootTest, ASystemThatThrowsDoesNotStopTheOthers) {
    ExpectError("bad entry");
    ExpectError("Exception in Outer's SysUpdate");
    System<Outer>().onEnter = [] { throw std::runtime_error("bad entry"); };
    System<Outer>().onUpdate = [] { throw std::runtime_error("bad update"); };
    int updates = 0;
    // Inner lies below the failing Outer, yet it is entered and gets one update in each of the
    // three frames.
    System<Inner>().onUpdate = [&] { ++updates; };
    GameRoot::SwitchToState(PreLoad);
    RunFrames(3);
    EXPECT_EQ(updates, 3);
}

TEST_F(GameRootTest, TheBusDropsOrphansAndSurvivesAListenerThatThrows) {
    EventManager& bus = *GameSystem::EventMgr();
    const int key = static_cast<int>(EEventType::Logout);
    const Ref<SceneObject> owner = SceneObject::Create("Owner");
    bus.AddListener(
        key, [](const EventPtr&) -> bool { throw std::runtime_error("tied"); }, owner);
    auto listener = ClassEventBase::Create<Listener>();
    ExpectError("Exception in EventTrigger");
    RaiseEvent(EEventType::Logout);
    // The throwing listener is tied to owner, so the second raise no longer reaches it and "tied"
    // is logged once. The frame that follows lets the destruction take effect first.
    Destroy(owner);
    RunFrames();
    RaiseEvent(EEventType::Logout);
    // Letting go of the listener unsubscribes it, so three raises give two notes.
    listener.reset();
    RaiseEvent(EEventType::Logout);
    EXPECT_EQ(TakeNotes(), "heard heard");
    EXPECT_EQ(CountLogged("tied"), 1);
    EXPECT_FALSE(bus.DetachListener(key + 1, {}));
}

TEST_F(GameRootTest, WaitersReceiveQueuedEventsOrRunOutOfTime) {
    EventManager& bus = *GameSystem::EventMgr();
    // A limit of 0 means no limit: this waiter is still there after two seconds, while the
    // one-second waiter has given up before the event is queued.
    const auto patient = std::make_shared<EventWaiter>(7, 0.0f);
    const auto hasty = std::make_shared<EventWaiter>(7, 1.0f);
    bus.StartRoutine(bus.WaitEvent(patient));
    bus.StartRoutine(bus.WaitEvent(hasty));
    RunSeconds(2);
    bus.QueueEvent(std::make_shared<GameEvent>(7));
    RunFrames();
    EXPECT_EQ(patient->m_state, EEventWaiterState::Received);
    EXPECT_EQ(hasty->m_state, EEventWaiterState::OutOfTime);
}

TEST_F(GameRootTest, ASysEventCarriesItsKeyAndParametersButIsNoGameEvent) {
    const EventPtr event = std::make_shared<SysEvent>(EEventType::Logout, 4, std::string("x"));
    EXPECT_EQ(event->GetKey(), static_cast<int>(EEventType::Logout));
    EXPECT_EQ(std::any_cast<int>(event->GetParam1()), 4);
    EXPECT_EQ(std::any_cast<std::string>(event->GetParam2()), "x");
    EXPECT_FALSE(EventAs<GameEvent>(event));
}

TEST_F(GameRootTest, ASingletonIsMadeBelowTheAppObjectAndASecondOneGoes) {
    const Ref<CommonTimeMgr> first = CommonTimeMgr::Instance();
    EXPECT_EQ(first->Object().Path(), "_AppObject/CommonTimeMgr");
    // The second instance comes with a scene; its whole object is removed, and Instance() keeps
    // returning the first.
    AddScene("[{name: Second, CommonTimeMgr: }]");
    RunFrames();
    EXPECT_FALSE(Scenes::FindObject("Second"));
    EXPECT_EQ(CommonTimeMgr::Instance(), first);
}

}  // namespace
}  // namespace dralm
