#pragma once

#include <cstdint>

#include "engine/canvas/Text.h"
#include "ui/campaign/UILevelProgressItem.h"

namespace dralm {

/// The strip that shows the levels of the current chapter, and where the next monsters wait.
class UILevelProgress final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLevelName(std::int64_t number);
    void SpawnLevelItems(const std::vector<UILevelProgressItemData>& marks);

    /// The id of the level whose chips complete that count, when they are awarded from the start
    /// level on and the campaign repeats. 0 when they never do.
    static int CalculateUnlockLevelID(int chipCount, bool canUnlock, int startUnlockLevelID);

private:
    void OnCreate() override;
    void OnFirstRun() override;

    Ref<Text> m_levelNameTx;
    Ref<Transform> m_itemsGrid;
    Ref<UILevelProgressItem> m_itemPrefab;
};

}  // namespace dralm
