/*
 * Covers what moves the view and what reads the fingers. The camera tests run the scene for a set
 * time and then look at where points fall on the screen or where the eye has come to rest. The
 * pointer tests post touches one frame at a time and compare the calls that handlers receive,
 * written down as a string, with the expected order.
 */
#include "battle/camera/CameraAnim.h"
#include "battle/input/InputController.h"
#include "battle/input/MouseEventMgr.h"
#include "battle/level/GameController.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/BattleTest.h"

namespace dralm {
namespace {

using CameraRigTest = BattleTest;
using CameraAnimTest = EngineTest;

TEST_F(CameraRigTest, ShowsTheWholeFieldUntilTheStartAndThenFollowsTheHero) {
    LoadArena();
    RunFrames(2);
    // Gives the place as a share of the screen, so 0 to 1 is visible on either axis and a check
    // for 0.5 within 0.5 means no more than that the point can be seen.
    const auto onScreen = [](const Vec3& point) {
        return Vec2(Camera::Main()->WorldToScreenPoint(point)) / Screen::Size();
    };
    for (const Vec3& corner : {Vec3(-32, 0, -17), Vec3(-32, 0, 17), Vec3(32, 0, 17)}) {
        EXPECT_NEAR(onScreen(corner).x, 0.5f, 0.5f);
        EXPECT_NEAR(onScreen(corner).y, 0.5f, 0.5f);
    }
    EXPECT_LT(onScreen(Hero(EAlignment::Blue).Position()).y,
              onScreen(Hero(EAlignment::Red).Position()).y);

    GameController::Instance()->OnClickGameStart();
    const Vec3 spot(3, 0, -12);
    Hero(EAlignment::Blue).GetTransform().SetPosition(spot);
    RunSeconds(2.5);
    EXPECT_NEAR(onScreen(spot).x, 0.5f, 0.01f);
    EXPECT_NEAR(onScreen(spot).y, 0.35f, 0.05f);
}

TEST_F(CameraAnimTest, EachKindEndsAtItsPointLookingAtTheOther) {
    for (const auto type :
         {ECameraAnimType::Type_1, ECameraAnimType::Type_2, ECameraAnimType::Type_3}) {
        const Ref<CameraAnim> move =
            CameraAnim::CreateCameraAnim(type, *SceneObject::Create("Eye"));
        const Transform& eye = move->GetTransform();
        move->m_camEndPos = {10, 0, 0};
        move->m_lookAtPos = {10, 0, -10};
        move->m_camMoveTime = 2;
        move->m_camRotateTime = 0.5f;
        move->Play();
        RunSeconds(1);
        EXPECT_NEAR(eye.Position().x, 5, 0.2f);
        // A restart at this point would run until 3 s. The move is checked at 2.1 s, just after
        // its own 2 s are up, so it must have kept its first start.
        move->Play();  // is ignored
        RunSeconds(1.1);
        EXPECT_FALSE(move->IsMoving());
        EXPECT_EQ(eye.Position(), Vec3(10, 0, 0));
        EXPECT_LT(AngleBetween(eye.Forward(), -Axis::Forward), 0.2f);

        move->m_camEndPos = {};
        move->Play();
        // Stopped before a frame has run, the move must leave the eye where the last one ended and
        // not jump to its new end point.
        move->Stop();
        RunSeconds(0.5);
        EXPECT_EQ(eye.Position(), Vec3(10, 0, 0));
    }
}

struct RecordingHandler : MouseEventBase {
    bool CanUseThisMouseEvent(Ref<SceneObject>) const override { return true; }
    void Enter() override { story += "enter "; }
    void Click() override { story += "click "; }
    void Exit() override { story += "exit "; }
    void Update(const Vec2& moveDelta, float twoFingerDelta) override {
        moved += moveDelta;
        pinched += twoFingerDelta;
    }

    std::string story;
    Vec2 moved;
    float pinched = 0;
};

class PointerTest : public EngineTest {
protected:
    PointerTest() {
        AddScene("- {name: Canvas, Canvas: , children: [{name: Pad, Rect: , MouseEventMgr: , "
                 "InputController: }]}");
        manager = Object("Pad").GetComponent<MouseEventMgr>();
        // The manager owns the handler; the raw pointer kept beside it is valid only as long as
        // the handler stays in that list.
        manager->m_mouseEvent.push_back(std::make_unique<RecordingHandler>());
        handler = static_cast<RecordingHandler*>(manager->m_mouseEvent.back().get());
        RunFrames();
    }

    void Finger(int finger, TouchPhase phase, float x) {
        Input::PostTouch(finger, phase, {x, 300});
        // Each touch gets a frame of its own, so a press and its release are never handled in the
        // same frame.
        RunFrames();
    }

    Ref<MouseEventMgr> manager;
    RecordingHandler* handler = nullptr;
};

TEST_F(PointerTest, TellsClicksDragsAndPinchesApart) {
    Finger(0, TouchPhase::Began, 100);
    Finger(0, TouchPhase::Ended, 100);
    EXPECT_EQ(std::exchange(handler->story, ""), "enter click exit ");

    Finger(0, TouchPhase::Began, 100);
    // A move of 60 turns the press into a drag, which is why the release gives no click.
    Finger(0, TouchPhase::Moved, 160);
    EXPECT_EQ(manager->State(), EPlisk2MouseState::Drag);
    Finger(0, TouchPhase::Ended, 160);
    EXPECT_EQ(std::exchange(handler->story, ""), "enter exit ");
    EXPECT_EQ(handler->moved, Vec2(60, 0));

    Finger(0, TouchPhase::Began, 100);
    Finger(1, TouchPhase::Began, 200);
    // This move only begins the pinch. The fingers are then 110 apart, and the next move to 150
    // adds the 40 that is expected, not the 50 since the second finger came down.
    Finger(1, TouchPhase::Moved, 210);
    Finger(1, TouchPhase::Moved, 250);
    EXPECT_EQ(handler->pinched, 40);
    Finger(1, TouchPhase::Ended, 250);
    RunFrames();
    EXPECT_EQ(manager->State(), EPlisk2MouseState::Normal);
    EXPECT_EQ(handler->story, "enter exit ");
}

TEST_F(PointerTest, TheButtonWatcherIgnoresSmallMoves) {
    InputController& input = *Object("Pad").GetComponent<InputController>();
    std::string story;
    input.OnMouseDown.Add([&] { story += "down "; });
    input.OnMouseStay.Add([&] { story += "stay "; });
    input.OnMouseUp.Add([&] { story += "up"; });
    Finger(0, TouchPhase::Began, 100);
    // A move counts from 5 units on, measured from the last position that was accepted. 104 is 4
    // from 100 and is dropped; 105 is only 1 further but 5 from 100, so it is taken.
    Finger(0, TouchPhase::Moved, 104);
    EXPECT_EQ(input.m_lastTouchPos.x, 100);
    Finger(0, TouchPhase::Moved, 105);
    EXPECT_EQ(input.m_lastTouchPos.x, 105);
    Finger(0, TouchPhase::Ended, 105);
    EXPECT_EQ(story, "down stay stay stay up");
}

}  // namespace
}  // namespace dralm
