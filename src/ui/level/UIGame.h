#pragma once

#include "ui/flying/UIFlyTipsManager.h"

namespace dralm {

class Character;

/// Shows "+N" over the player's hero when it collects stones.
class UIGame final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstRun() override;
    void OnCollectStone(Ref<Character> hero, int stoneCount);

    Ref<UIFlyTipsManager> m_collectStoneTips;
};

}  // namespace dralm
