#pragma once

#include "engine/scene/Transform.h"
#include "ui/events/UIEvents.h"
#include "ui/windows/Animator_Trigger.h"

namespace dralm {

/// Where flying items of one kind land. It registers when it first runs, so it belongs on an object
/// that is shown from the start, whatever its destination is.
class UIFlyTarget final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayAnim();

    EFlyItemTarget m_targetType = EFlyItemTarget::GameCollectGold;
    Ref<Transform> m_target;

private:
    void OnFirstRun() override;

    Ref<Animator_Trigger> m_anim;
};

}  // namespace dralm
