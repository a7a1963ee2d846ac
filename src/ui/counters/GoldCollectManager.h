#pragma once

#include "ui/counters/UIGameCollection.h"

namespace dralm {

/// Counts gold that is picked up, and shows it once it has flown to the counter.
class GoldCollectManager final : public Component {
public:
    void Describe(Fields& fields) override;

    void CollectGold(int addCount);
    /// Without a source the counter follows at once.
    void CollectGoldAndFly(int addCount, Ref<Transform> source, bool isUI);
    void UpdateCollectedGoldCount() { m_collectGold->SetNewValue(m_collectGoldCount); }

private:
    void OnFirstRun() override;

    Ref<UIGameCollection> m_collectGold;
    int m_collectGoldCount = 0;
};

}  // namespace dralm
