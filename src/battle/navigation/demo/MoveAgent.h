#pragma once

#include "battle/navigation/demo/DestinationAgent.h"

namespace dralm {

class NavAgent;
class NavObstacle;

/// Walks to the nearest free point, and stands there as an obstacle for those who come later.
class MoveAgent final : public Component {
public:
    void FindFreeDestination();
    /// Frees the point that it held.
    void SetDestination(Destination destination);
    void StartNavigation();
    void StopNavigaion();

    bool IsWalking() const { return m_isWalking; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void CheckDestinationIsFree();
    Routine OnStartNavigation();
    Routine OnStopNavigaion();
    void SetBlocking(bool blocking);

    Ref<NavAgent> m_agent;
    Ref<NavObstacle> m_obstacle;
    Destination m_destination;
    bool m_isWalking = false;
    RoutineHandle m_switching;  // between agent and obstacle
};

}  // namespace dralm
