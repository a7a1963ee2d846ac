// The entries of a developer's picker, and the cell that shows one.
#pragma once

#include <memory>

#include "engine/canvas/Pointer.h"
#include "ui/widgets/TolvarScrollGrid.h"

namespace dralm {

class Text;

struct UIDebugItemData {
    virtual ~UIDebugItemData() = default;

    std::string m_itemName;
};

using DebugItemPtr = std::shared_ptr<const UIDebugItemData>;

/// An entry that stands for a table row.
template <class Row> struct UIDebugRowData final : UIDebugItemData {
    explicit UIDebugRowData(const Row& row) : m_excelData(&row) { m_itemName = row.NAME; }

    /// Null for no entry, or one of another kind.
    static const Row* RowOf(const DebugItemPtr& item) {
        const auto* data = dynamic_cast<const UIDebugRowData*>(item.get());
        return data ? data->m_excelData : nullptr;
    }

    const Row* m_excelData;
};

class UIDebugItem final : public TolvarScrollGridItem, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    /// The entries are DebugItemPtr.
    void FillData(const DataList& items, int index) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<const DebugItemPtr&> m_onClickItem;

private:
    Ref<Text> m_itemName;
    DebugItemPtr m_itemData;
};

}  // namespace dralm
