// The markers: scene objects that are shown while their red-dot type has news.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "progress/reddots/RedDotHelper.h"

namespace dralm {

class SceneObject;
class UIShopItemData;

/// Registered from its construction until it is released or destroyed.
class RedDotNode : public Tracked {
public:
    RedDotNode(ERedDotType type, Ref<SceneObject> uiObj);
    /// Starts shown when any of the types has news; later it follows the type notified last.
    RedDotNode(std::vector<ERedDotType> types, Ref<SceneObject> uiObj);
    RedDotNode(const RedDotNode&) = delete;
    RedDotNode& operator=(const RedDotNode&) = delete;
    ~RedDotNode() override { Release(); }

    virtual void SetCanShow(bool show);
    void Release() { RedDotHelper::UnRegisterRedDot(*this); }

private:
    std::vector<ERedDotType> m_redDotTypes;
    Ref<SceneObject> m_uiObj;
};

/// Shown while its own entry can be unlocked or is new.
class RedDotNode_ShopItem final : public RedDotNode {
public:
    RedDotNode_ShopItem(ERedDotType type, Ref<SceneObject> uiObj, const UIShopItemData* item);
    void SetCanShow(bool show) override;

private:
    const UIShopItemData* m_shopItemData;
};

/// Shown while its own hero is new; every locked hero can be unlocked, so that is no news.
class RedDotNode_RoleShopItem final : public RedDotNode {
public:
    RedDotNode_RoleShopItem(Ref<SceneObject> uiObj, const UIShopItemData* item);
    void SetCanShow(bool show) override;

private:
    const UIShopItemData* m_shopItemData;
};

}  // namespace dralm
