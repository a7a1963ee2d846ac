#pragma once

#include "engine/scene/Component.h"

namespace dralm {

class VirtualCamera;

/// The battle's camera rig: shows the whole field until the player presses start, and from then on
/// follows the blue hero.
class PlayerCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetTarget(Ref<Transform> target);
    void StartMoveCamera();

private:
    void OnFirstRun() override;

    Ref<VirtualCamera> m_mainCam;
    Ref<VirtualCamera> m_followCam;
};

}  // namespace dralm
