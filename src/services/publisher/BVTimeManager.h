#pragma once

#include "engine/core/DateTime.h"
#include "services/utilities/BrenvikSingleGlimtBehaviour.h"

namespace dralm {

/// The publisher's hold on the time scale, and the window of a player's first 24 hours.
class BVTimeManager final : public BrenvikSingleGlimtBehaviour<BVTimeManager> {
public:
    /// Scales the physics step alike.
    void ChangeTimeScale(float timeScale);
    /// Back to how time ran when this component was made.
    void Reset();
    void Stop();

    /// Opens the window now.
    void Init();
    /// Without a stored end, logs an error and opens the window.
    DateTime Hour24EndTime();
    void SetHour24EndTime(DateTime time);
    /// Whether the window is still open.
    bool Time24();

private:
    void OnCreate() override;

    float defaultTimeScale = 1;
    float defaultFixedDeltaTime = 0;
};

}  // namespace dralm
