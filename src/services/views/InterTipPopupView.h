#pragma once

#include "engine/scene/Component.h"

namespace dralm {

/// Warns of an interstitial for a moment, and then calls back. A second notice replaces the first.
class InterTipPopupView final : public Component {
public:
    static void Show(Action closeCallback);
    static void Hide();

private:
    void OnFirstRun() override;
    Routine HideLater();

    static inline Ref<SceneObject> s_interTipPopupView;

    Action m_closeCallback;
};

}  // namespace dralm
