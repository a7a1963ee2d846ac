#pragma once

#include <memory>
#include <vector>

#include "ui/shops/UIShopContent.h"
#include "ui/shops/UIShopData.h"
#include "ui/shops/UIShopTab.h"

namespace dralm {

class UIGameCollection;

/// Base of the shop windows: tabs that switch between pages, a gold counter and a close button.
/// The window is stored shown, so that its tabs and pages are created with it, and hides at once.
class UIShop : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    virtual void OnClick_CloseShop() { Hide(); }
    virtual void OnToggle_ChangeTab(EShopType shopType);
    virtual void OnSelectItem(EShopType shopType, UIShopItemData* entry);
    void SelectTab(EShopType shopType);

    /// None while the window is hidden.
    EShopType ShowingTab() const { return m_curShowType; }
    void SetShowingTab(EShopType shopType) { m_curShowType = shopType; }

protected:
    void OnStarted() override;
    void OnShowed(const EventPtr& evt) override;
    void OnHided(const EventPtr& evt) override;

    void RegisterTab(Ref<UIShopTab> tab) { m_shopTabs.push_back(tab); }
    void RegisterContent(Ref<UIShopContent> content) { m_contents.push_back(content); }
    void InitTabs();
    void InitContents();
    void InitGoldItem();
    /// For what a video grants after the shop was closed: it takes a close to empty the preview
    /// and to tell the battle of the choice.
    void CloseAgainIfHidden();

    std::unique_ptr<UIShopData> m_shopData = std::make_unique<UIShopData>();

private:
    void UIEvents();
    void OnPageSelected(EShopType shopType, UIShopItemData* entry);
    bool UpdateItemCount(const EventPtr& evt);
    void UpdateGoldItem();

    Ref<Button> m_closeBtn;
    Ref<UIGameCollection> m_goldItem;
    std::vector<Ref<UIShopTab>> m_shopTabs;
    std::vector<Ref<UIShopContent>> m_contents;
    EShopType m_curShowType = EShopType::None;
};

}  // namespace dralm
