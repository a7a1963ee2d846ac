#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Transform.h"

namespace dralm {

/// A roulette: a highlight that jumps between some views and comes to rest on one chosen before.
class UIRolling final : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

    /// Ignored, callback and all, during a run. Finishes at once when the index names no view.
    void StartRolling(const std::vector<Ref<Component>>& views, int selectIndex, Action onFinished);
    void OnStopRolling();
    bool IsRolling() const { return m_isRolling; }

private:
    void OnFirstRun() override;
    void OnFrame() override;

    void Highlight(Ref<Transform> view);

    Ref<SceneObject> m_mask;  // keeps presses from the window during a run
    float m_durationTime = 2.2f;
    float m_deltaTime = 0.1f;  // seconds a jump
    float m_delayTime = 0.5f;  // seconds on the winner
    float m_rollingScale = 1.2f;
    bool m_isRolling = false;
    Action m_onRollingFinished;
    std::deque<Ref<Transform>> m_rollingQueue;
    Ref<Transform> m_curTransfrom;
    float m_timer = 0;
    bool m_delay = false;  // resting on the winner
};

}  // namespace dralm
