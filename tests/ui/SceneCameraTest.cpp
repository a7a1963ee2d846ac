/*
 * Drives the scene camera with one drag and one pinch far beyond its limits and waits until it
 * comes to rest. The drag moves the rig, the pinch moves the camera below it along its line of
 * sight, and both glide to their goals over several frames.
 */
#include "ui/camera/SceneCamera.h"

#include "support/EngineTest.h"

namespace dralm {
namespace {

using SceneCameraTest = EngineTest;

TEST_F(SceneCameraTest, DragsAndPinchesWithinItsLimits) {
    AddScene(R"(
- name: Rig
  SceneCamera: {m_cameraParent: ., m_camera: Eye, m_moveSpeed: 6, m_moveRangeMax: [2, 100]}
  children: [{name: Eye, position: [-17, 10, 0], rotation: [30, 90, 0], Camera: }]
)");
    SceneCamera& camera = *Object("Rig").GetComponent<SceneCamera>();
    camera.Init();
    RunFrames();
    camera.OnDragMove({80, -40});  // counts as 50, and the way along x is cut short
    camera.OnTwoMouseMove(-1000);
    RunFrames();
    EXPECT_TRUE(camera.IsMoving());

    ASSERT_TRUE(RunUntil([&] { return !camera.IsMoving(); }));
    // In x the rig stops at the 2 set by m_moveRangeMax, while z is not cut.
    EXPECT_LT(glm::distance(camera.GetTransform().Position(), Vec3(2, 0, 5)), 0.01f);
    // Looking down at 30 degrees, a height of 5 lies 8.66 away along the ground, 10 along the line
    // of sight. The huge pinch is stopped there.
    EXPECT_LT(glm::distance(Object("Eye").GetTransform().LocalPosition(), Vec3(-8.66f, 5, 0)),
              0.01f);
}

}  // namespace
}  // namespace dralm
