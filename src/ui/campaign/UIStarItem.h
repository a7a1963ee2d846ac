#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// One slot of a level's row of stars.
class UIStarItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowComplete() { Show(true); }
    void ShowNotCompleted() { Show(false); }
    void Show(bool complete);
    void Hide();

private:
    Ref<SceneObject> m_completeObj;
};

}  // namespace dralm
