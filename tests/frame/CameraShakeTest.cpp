/*
 * Checks the camera shake in fixed steps of 0.02 seconds, first a single spring and then the
 * manager that repeats it. The steps are fixed because the expected positions depend on the step
 * length.
 */
#include "frame/camera/CameraShake.h"

#include "support/EngineTest.h"

namespace dralm {
namespace {

class CameraShakeTest : public EngineTest {
protected:
    void RunSteps(int count) {
        for (int step = 0; step < count; ++step) {
            engine->RunFrame(0.02);
        }
    }
};

TEST_F(CameraShakeTest, ASpringWaitsSwingsAndComesToRest) {
    AddScene(R"(
- {name: Model, YurkCameraShake: {rotSpeed: [0, 0, 100], delay: 9}}
- {name: Node, YurkCameraShake: {copyFromOther: Model, posSpeed: [5, 0, 0], delay: 0.25}})");
    const Ref<YurkCameraShake> shake = Object("Node").GetComponent<YurkCameraShake>();
    const Transform& node = shake->GetTransform();
    RunSteps(1);
    shake->doShake();
    // 13 * 0.02 = 0.26, so the delay ends within the last of these steps and the motion shows one
    // step later.
    RunSteps(13);
    EXPECT_EQ(node.LocalPosition(), Vec3()) << "the node shows the state before the step";
    RunSteps(1);
    EXPECT_NEAR(node.LocalPosition().y, 1.8f, 0.001f);
    EXPECT_NEAR(node.LocalEuler().z, 1.8f, 0.001f);
    RunSteps(1);
    EXPECT_NEAR(node.LocalPosition().y, 2.772f, 0.001f);
    ASSERT_TRUE(RunUntil([&] { return shake->isDone(); }));
    EXPECT_EQ(node.LocalPosition(), Vec3());
    EXPECT_EQ(node.LocalRotation(), Quat());

    for (int kick = 0; kick < 20; ++kick) {
        shake->doRandomShake(0.5f, 1.5f);
        // Each kick scales the original values: 100 becomes 50 to 150. Scaling the last result
        // instead could give 100 * 1.5 * 1.5 = 225.
        EXPECT_NEAR(std::abs(shake->posSpeed.y), 100, 50) << "the factors do not pile up";
        EXPECT_NEAR(shake->delay, 0.25f, 0.125f);
    }
}

TEST_F(CameraShakeTest, TheManagerRunsItsPassesOneAfterTheOther) {
    AddScene("- {name: Node, YurkCameraShake: {}, CameraShakeManager: {m_shakes: [.]}}");
    for (const auto& [asked, expected] : {std::pair(3, 3), std::pair(0, 1)}) {
        Object("Node").GetComponent<CameraShakeManager>()->doShake(asked);
        int kicks = 0;
        for (int step = 0; step < 1500; ++step) {
            RunSteps(1);
            // A pass goes through 2.772 once, on its second moving step, so counting that height
            // counts the passes. Asking for 0 still gives one.
            kicks += std::abs(Object("Node").GetTransform().LocalPosition().y - 2.772f) < 0.001f;
        }
        EXPECT_EQ(kicks, expected);
    }
}

}  // namespace
}  // namespace dralm
