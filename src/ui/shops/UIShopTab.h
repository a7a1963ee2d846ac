/*
 * Declares a tab that is bound to a shop type and tells its listeners when it is chosen.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "progress/reddots/RedDotNode.h"
#include "progress/shop/UIShopItemData.h"

namespace dralm {

class Image;
class Text;
class Toggle;
struct SHOP_TYPE_DATA;

/// The tab of one shop type.
class UIShopTab final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void SetTabData(const SHOP_TYPE_DATA& row);
    void InitRedDot();

    EShopType ShopType() const { return m_shopType; }
    void SetSelect();
    void SetNotSelect();
    void SetInteractable(bool interactable);

    Event<EShopType> m_onSelect;

private:
    void OnCreate() override;
    void OnToggle(bool on);

    // Init uses it to find the table row, and SetTabData then takes it anew from that row.
    EShopType m_shopType = EShopType::None;
    Ref<Toggle> m_toggle;
    Ref<Image> m_tabIcon;
    Ref<Text> m_tabName;
    Ref<SceneObject> m_newObj;
    // Stays empty while TabRedDot has no answer for the type.
    std::unique_ptr<RedDotNode> m_redDot;
};

}  // namespace dralm
