#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "progress/reddots/RedDotNode.h"
#include "progress/shop/UIShopItemData.h"

namespace dralm {

class Button;
class Image;
class Text;

/// The card of one shop entry. A click selects it for the preview and, if it is owned, for use.
class UIShopItem : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void OnClick_SelectItem();
    virtual void SetItemData(UIShopItemData* entry);
    virtual void UpdateItemState();
    virtual void UpdateRedDot();

    UIShopItemData* m_itemData = nullptr;
    Callback<void(Ref<UIShopItem>)> m_onClick;

protected:
    virtual void UIEvents();

    /// Whether a video would unlock the entry now.
    bool IsOnOffer() const { return !m_itemData->IsUnlocked() && m_itemData->CanUnlock(); }
    /// Whether it is locked and its condition not met yet.
    bool IsOutOfReach() const { return !m_itemData->IsUnlocked() && !m_itemData->CanUnlock(); }
    /// After the video: gives the entry to the player and selects it.
    void GrantItem();
    static void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active);

    Ref<SceneObject> m_newObj;
    std::unique_ptr<RedDotNode> m_redDot;

private:
    void OnFirstRun() override { UIEvents(); }

    std::vector<Ref<SceneObject>> m_lockingObjs;
    std::vector<Ref<SceneObject>> m_unlockedObjs;
    std::vector<Ref<SceneObject>> m_selectObjs;  // shown while the entry is in use
    Ref<Image> m_itemIcon;
    Ref<Text> m_itemName;
    Ref<Button> m_selectButton;
};

/// The first card whose entry is in use.
template <class View> Ref<View> FindViewInUse(const std::vector<Ref<View>>& views) {
    for (const Ref<View>& view : views) {
        if (view->m_itemData->IsUsing()) {
            return view;
        }
    }
    return {};
}

}  // namespace dralm
