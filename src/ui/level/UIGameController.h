#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Switches the level's windows on, so that they listen even when the scene stores them hidden.
class UIGameController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<SceneObject> m_uiPrepare;
    Ref<SceneObject> m_uiPlaying;
    Ref<SceneObject> m_uiGameWin;
    Ref<SceneObject> m_uiGameLose;
    Ref<SceneObject> m_uiOffline;
    Ref<SceneObject> m_uiUnlockMonster;
    Ref<SceneObject> m_uiUnlockSoldier;
};

}  // namespace dralm
