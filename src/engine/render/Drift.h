#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Keeps a piece of scenery in gentle motion: it spins, bobs and rocks about the pose it was given.
class Drift final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec3 m_spin;  // degrees a second
    Vec3 m_bob;   // the farthest it moves
    Vec3 m_rock;  // the farthest it tilts, in degrees
    float m_period = 3;

    Vec3 m_restPosition;
    Quat m_restRotation;
    float m_seconds = 0;
};

}  // namespace dralm
