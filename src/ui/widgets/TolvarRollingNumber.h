#pragma once

#include "ui/widgets/TolvarUIBase.h"

namespace dralm {

/// Counts towards a target in timed steps. Its owner shows the number.
class TolvarRollingNumber final : public TolvarUIBase {
public:
    TolvarRollingNumber() : TolvarUIBase("TolvarLogic - RollingNumber") {}
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Rolls from the previous target, not from the number that is shown.
    void UpdateNumber(double target);
    void SetNumber(double number);
    /// Jumps to the target.
    void StopLastRolling();

    Callback<void(double)> m_onRollingNumber;
    Action m_onRollingFinished;

private:
    void SetText(double number) const { m_onRollingNumber(number); }
    Routine Roll();

    float m_duration = 1;
    float m_rollingDuration = 0.1f;  // between two steps
    double m_targetNumber = 0;
    double m_curNumber = 0;
    double m_numberDiff = 0;
    double m_rollingSpeed = 0;
    RoutineHandle m_roll;
};

}  // namespace dralm
