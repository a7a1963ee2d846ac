#pragma once

#include <optional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// A counter that follows one item of the player's bag.
class UIResourceItem final : public UIBase {
public:
    void Describe(Fields& fields) override;

    /// The count of an item that the bag lacks stays as the template has it.
    void SetResource(int itemID);
    void UpdateResource();
    /// Resources are earned, not sold.
    void BuyResource() {}

private:
    EventMap GetUIEventMap() override;
    void OnStarted() override;
    bool OnUpdateItemCount(const EventPtr& evt);

    Ref<Image> m_icon;
    Ref<Text> m_count;
    Ref<Button> m_buyBtn;
    std::optional<int> m_item;  // by id, because loading a save replaces the bag's entries
};

}  // namespace dralm
