#pragma once

#include "engine/canvas/Button.h"
#include "frame/events/GameEvent.h"
#include "ui/debug/UIDebugItem.h"

namespace dralm {

/// A developer's picker: a button that opens a list of names to choose from and confirm.
class UIDebugTool final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const std::vector<DebugItemPtr>& items);
    /// Lists a table's rows as entries of that kind, and chooses the row of that id if it exists.
    template <class ItemData, class Rows> void InitFromTable(const Rows& rows, int chosenID) {
        std::vector<DebugItemPtr> items;
        for (const auto& [id, row] : rows) {
            items.push_back(std::make_shared<ItemData>(row));
            if (row.ID == chosenID) {
                OnSelectItem(items.back());
            }
        }
        Init(items);
    }

    void OnSelectItem(const DebugItemPtr& item);
    void ShowDebugUI();
    void HideDebugUI();
    /// Does nothing without a choice.
    void OnClick_Confirm();
    void OnClick_Close() { HideDebugUI(); }
    bool OnClickStartGame(const EventPtr& evt);

    Event<const DebugItemPtr&> m_onConfirm;

private:
    void OnCreate() override;

    Ref<Button> m_openDebugUI;
    Ref<SceneObject> m_debugUI;
    Ref<TolvarScrollGrid> m_scrollGrid;
    Ref<Text> m_selectItemName;
    Ref<Button> m_confirmBtn;
    Ref<Button> m_closeBtn;
    DebugItemPtr m_selectItemData;
};

/// A panel may leave out any of its buttons.
void BindDebugButton(Ref<Button> button, Action action);

}  // namespace dralm
