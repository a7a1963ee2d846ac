#pragma once

#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace dralm {

class NavAgent;

/// Walks a soldier along the path that the engine's agent plans, and sidesteps whatever a short ray
/// finds in front of it.
class NavigationAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsMoving() const;
    void SetSpeed(float speed) { m_moveSpeed = speed; }
    void StartNavigation();
    void StopNavigation();
    /// May be called in every frame: a new path is asked for only once the goal has moved a way.
    void SetDestination(const Vec3& position);

private:
    /// Further than any real destination, so that the next one is always sent.
    static constexpr Vec3 m_maxDest{std::numeric_limits<float>::max()};

    void OnCreate() override;
    void OnPhysicsStep() override;

    void SetWalking(bool walking);
    bool CheckBlock(const Vec3& direction) const;

    Ref<NavAgent> m_navAgent;
    float m_moveSpeed = 13;
    Vec3 m_destination = m_maxDest;
    bool m_startMove = false;
    LayerMask m_layerMask;  // what it steps around
    float m_posY = 2.5f;    // the height of the ray
    float m_checkDis = 1.5f;
    float m_rotateAngle = 30;
};

}  // namespace dralm
