/*
 * Checks in a single scene how the view blends to the virtual camera of highest priority and then
 * trails the object which that camera follows.
 */
#include "engine/animation/VirtualCamera.h"

#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using VirtualCameraTest = EngineTest;

TEST_F(VirtualCameraTest, TheViewEasesToTheWinnerAndTrailsItsTarget) {
    AddScene(R"(
- {name: Camera, Camera: {}, CameraDirector: {blendTime: 1}}
- {name: Overview, position: [0, 50, 0], VirtualCamera: {priority: 100, fieldOfView: 60}}
- name: Follow
  VirtualCamera: {follow: Hero, lookAt: Hero, followOffset: [-10, 10, 0], damping: 0.5}
- {name: Hero, position: [10, 0, 0], rotation: [0, 70, 0]})");
    const Transform& view = Object("Camera").GetTransform();
    RunFrames();
    EXPECT_EQ(view.Position(), Vec3(0, 50, 0));

    Object("Overview").GetComponent<VirtualCamera>()->SetPriority(0);
    RunFrames(30);
    // Thirty frames are half of blendTime 1, so the height is midway between Overview's 50 and
    // Follow's 10, and the field of view is midway too.
    EXPECT_NEAR(view.Position().y, 30, 0.01f);
    EXPECT_NEAR(Object("Camera").GetComponent<Camera>()->FieldOfView(), 50, 0.01f);
    RunFrames(31);
    // Hero's (10, 0, 0) plus the offset (-10, 10, 0); Hero's rotation of 70 must not turn the
    // offset.
    EXPECT_EQ(view.Position(), Vec3(0, 10, 0));

    Object("Hero").GetTransform().SetPosition({10, 0, 10});
    RunFrames(15);
    EXPECT_NEAR(view.Position().z, 9, 0.01f);
    // The position still lags by 1 in z, yet the direction stays that of the settled view, from
    // (0, 10, 0) to (10, 0, 0); aiming from the lagging place would give (10, -10, 1).
    EXPECT_LT(AngleBetween(view.Forward(), {1, -1, 0}), 0.1f) << "the view does not swing";

    Destroy(&Object("Hero"));
    RunFrames(2);
    const Vec3 left = view.Position();
    RunFrames(10);
    EXPECT_EQ(view.Position(), left);
}

}  // namespace
}  // namespace dralm
