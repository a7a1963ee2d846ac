#pragma once

#include <vector>

#include "ui/shops/UIShopItem.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// The page of one shop type, with a card for each entry.
class UIShopContent : public UIBase {
public:
    using SelectShopItem = Event<EShopType, UIShopItemData*>;

    void Describe(Fields& fields) override;

    /// Once, when the window is set up.
    virtual void SetContentData(const std::vector<UIShopItemData*>& entries);
    virtual void UpdateContentState() { UpdateShopItems(); }
    void OnSelectItem(Ref<UIShopItem> view);

    EShopType m_shopType = EShopType::None;
    SelectShopItem SelectShopItemEvent;

protected:
    void OnAwaked() override;
    void OnShowed(const EventPtr& evt) override;

    std::vector<Ref<UIShopItem>> m_shopItems;

private:
    void SpawnShopItems(std::size_t count);
    void UpdateShopItems();

    Ref<Transform> m_itemRoot;
    Ref<UIShopItem> m_itemPrefab;
    Ref<Text> m_shopItemNameTx;
    Ref<UIShopItem> m_selectedItem;
};

}  // namespace dralm
