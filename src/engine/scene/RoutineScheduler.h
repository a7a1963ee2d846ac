#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace dralm {

/// Resumes the running routines, in the order in which they were started.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);

    void ResumeFrame();
    void ResumePhysicsStep();
    void ResumeEndOfFrame();

    /// Frees what has ended or was stopped.
    void Sweep();

private:
    template <class IsDue> void ResumeWhere(IsDue isDue);

    std::vector<std::shared_ptr<RoutineRun>> m_runs;
};

}  // namespace dralm
