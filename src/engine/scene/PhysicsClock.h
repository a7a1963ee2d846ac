// The length of the physics steps, for those who slow the game down and want it to stay smooth.
#pragma once

namespace dralm::PhysicsClock {

/// In game seconds; Time::PhysicsStep at the start of each run.
float Step();
/// Never less than a millisecond.
void SetStep(float seconds);

}  // namespace dralm::PhysicsClock
