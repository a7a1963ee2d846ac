/*
 * Starts vibrations on the host, subject to a stored on/off switch and a throttle. The throttle
 * remembers the length and the end of the last vibration, and SetVibrator compares each new
 * request with them unless it is forced.
 */
#include "frame/device/VibrateHelper.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/platform/Host.h"
#include "engine/platform/Preferences.h"
#include "frame/log/Debugger.h"

namespace dralm::VibrateHelper {
namespace {

constexpr const char* SwitchKey = "Vibrate";

struct State {
    void ResetThrottle() {
        m_lastVibrateDuration = 0;
        m_nextCanVibrateTime = 0;
    }

    // Without a stored preference the default of 1 leaves vibration on.
    bool m_isVibrateOn = Preferences::GetInt(SwitchKey, 1) == 1;
    float m_lastVibrateDuration = 0;
    float m_nextCanVibrateTime = 0;
};

PerRun<State> g_state;

}  // namespace

bool IsVibrateOn() {
    return g_state->m_isVibrateOn;
}

void SetIsVibrateOn(bool on) {
    g_state->m_isVibrateOn = on;
    Preferences::SetInt(SwitchKey, on);
    if (on) {
        Debugger::Log("[pruv] 开启震动");
        g_state->ResetThrottle();
    } else {
        Debugger::Log("[pruv] 关闭震动");
        // Turning the switch off also ends a vibration that is still running.
        Host::Current().CancelVibration();
    }
}

void SetVibrator(float duration, bool force, int intensity) {
    State& state = *g_state;
    if (!state.m_isVibrateOn) {
        return;
    }
    if (force) {
        state.ResetThrottle();
    }
    const auto now = static_cast<float>(Time::Real());
    // After 0.5 seconds started at 10, a request for 0.5 or less is dropped until 10.5, but one
    // for 0.8 goes through.
    if (now < state.m_nextCanVibrateTime && duration <= state.m_lastVibrateDuration) {
        Debugger::Log("[pruv] 上次震动未结束");
        return;
    }
    const std::int64_t milliseconds = TruncateToLong(std::nearbyint(duration * 1000));
    Debugger::Log("[pruv] 震动时间：{0} milliseconds = {1}", duration, milliseconds);
    // A request of 0.0004 seconds rounds to 0 milliseconds. It neither vibrates nor touches the
    // throttle.
    if (milliseconds > 0) {
        Host::Current().Vibrate(milliseconds, intensity);
        state.m_lastVibrateDuration = duration;
        state.m_nextCanVibrateTime = now + duration;
    }
}

void SetVibrator(float duration, int intensity) {
    SetVibrator(duration, true, intensity);
}

}  // namespace dralm::VibrateHelper
