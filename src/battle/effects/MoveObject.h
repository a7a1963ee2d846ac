#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Carries its object forward at a steady speed for as long as it is shown.
class MoveObject final : public Component {
public:
    void Describe(Fields& fields) override;
    void StartMove();

private:
    void OnFirstRun() override { StartMove(); }
    void OnFrame() override;

    float m_moveTime = 1.5f;
    float m_moveDistance = 10;
    float m_speed = 0;
    bool m_isMoving = false;
};

}  // namespace dralm
