#pragma once

#include "engine/scene/Component.h"

namespace dralm {

class Button;

/// One button that reads "unlock", "use" or "in use", for a shop that has no buttons on its cards.
class UIShopUnlockBtn final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowLocking() { ShowOnly(m_lockingObj); }
    void ShowUnlocked() { ShowOnly(m_unlockedObj); }
    void ShowUsing() { ShowOnly(m_usingObj); }

    Event<> OnClickUnlock;
    Event<> OnClickUse;

private:
    void OnCreate() override;
    void ShowOnly(Ref<SceneObject> shown) const;

    Ref<Button> m_useBtn;
    Ref<Button> m_unlockBtn;
    Ref<SceneObject> m_lockingObj;
    Ref<SceneObject> m_unlockedObj;
    Ref<SceneObject> m_usingObj;
};

}  // namespace dralm
