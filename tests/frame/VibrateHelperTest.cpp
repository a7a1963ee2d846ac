/*
 * Installs a host that records motor calls as text, then compares what gets through rounding,
 * throttling and the stored switch.
 */
#include "frame/device/VibrateHelper.h"

#include "engine/platform/Host.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

struct Motor final : Host {
    void Vibrate(std::int64_t milliseconds, int amplitude) override {
        felt += std::to_string(milliseconds) + "@" + std::to_string(amplitude) + " ";
    }
    void CancelVibration() override { felt += "cancel "; }

    std::string felt;
};

using VibrateHelperTest = EngineTest;

TEST_F(VibrateHelperTest, RoundsThrottlesAndObeysTheStoredSwitch) {
    const auto motor = std::make_shared<Motor>();
    Host::Install(motor);
    // Half a millisecond rounds to the even number: 2.5 gives 2 and 3.5 gives 4. The first length
    // rounds to 0 and never reaches the motor.
    for (const float seconds : {0.0004f, 0.0025f, 0.0035f}) {
        VibrateHelper::SetVibrator(seconds);
    }
    EXPECT_EQ(std::exchange(motor->felt, {}), "2@40 4@40 ");

    VibrateHelper::SetVibrator(0.5f, false);
    RunSeconds(0.1);
    // The 0.5 s buzz has 0.4 s left, so 0.3 s is dropped and 0.8 s gets through.
    VibrateHelper::SetVibrator(0.3f, false);
    VibrateHelper::SetVibrator(0.8f, false);
    VibrateHelper::SetVibrator(0.1f, 10);
    VibrateHelper::SetIsVibrateOn(false);
    VibrateHelper::SetVibrator(1);
    VibrateHelper::SetIsVibrateOn(true);
    // Short, yet it is felt, because the cancel ended the longer buzz.
    VibrateHelper::SetVibrator(0.05f, false);
    EXPECT_EQ(motor->felt, "500@40 800@40 100@10 cancel 50@40 ");

    VibrateHelper::SetIsVibrateOn(false);
    Restart();
    EXPECT_FALSE(VibrateHelper::IsVibrateOn());
}

}  // namespace
}  // namespace dralm
