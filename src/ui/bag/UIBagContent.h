#pragma once

#include <map>

#include "engine/core/OrderedMap.h"
#include "ui/widgets/TolvarTab.h"

namespace dralm {

class TolvarScrollGrid;

struct BagItemIdCount {
    int m_itemId = 0;
    int m_itemCount = 0;
};

/// The page below the bag's tabs. It lists a fixed stock, not what the player holds.
class UIBagContent final : public TolvarTabContent {
public:
    void Describe(Fields& fields) override;

    void SetData();
    /// Sorts the stock into its categories.
    void TypeBag();
    /// The first tab lists everything; the position of any other is the id of its category.
    void SwitchTab(int index) override;

private:
    Ref<TolvarScrollGrid> m_bagScrollGrid;
    std::map<int, int> m_itemCountDict;
    OrderedMap<int, std::vector<BagItemIdCount>> m_bagDataDict;
};

}  // namespace dralm
