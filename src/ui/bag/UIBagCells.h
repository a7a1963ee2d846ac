// What the bag makes a copy of for each category and each item.
#pragma once

#include "ui/widgets/TolvarScrollGrid.h"
#include "ui/widgets/TolvarTab.h"

namespace dralm {

struct ITEMS_DATA;

class UIBagTab final : public TolvarTabItem {
public:
    void Describe(Fields& fields) override;
    void FillData(const DataList& rows, int index) override;

private:
    Ref<TolvarImage> m_tabIcon;
    Ref<TolvarText> m_tabName;
};

class UIBagItem final : public TolvarScrollGridItem {
public:
    void Describe(Fields& fields) override;
    /// The entries are BagItemIdCount, of items that the table has.
    void FillData(const DataList& pairs, int index) override;

private:
    Ref<TolvarIcon> m_itemIcon;
    int m_itemId = 0;
    int m_itemCount = 0;
    const ITEMS_DATA* m_item = nullptr;
};

}  // namespace dralm
