#pragma once

#include "engine/canvas/Text.h"

namespace dralm {

/// The stones that the player's hero carries.
class UIStoneCount final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstRun() override { ShowCount(0); }
    void OnFrame() override;
    void ShowCount(int count);

    Ref<Text> m_stoneCountTx;
    int m_stoneCount = 0;
};

}  // namespace dralm
