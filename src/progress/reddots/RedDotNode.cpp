/*
 * Ties scene objects to red-dot types: a marker registers itself, sets its first state, and is
 * then switched through SetCanShow by each notification. The two shop-item markers override
 * SetCanShow to judge their own entry instead of the whole type.
 */
#include "progress/reddots/RedDotNode.h"

#include <algorithm>

#include "frame/utilities/CommonHelper.h"
#include "progress/reddots/RedDotCondition.h"

namespace dralm {

RedDotNode::RedDotNode(ERedDotType type, Ref<SceneObject> uiObj)
    : RedDotNode(std::vector{type}, uiObj) {}

RedDotNode::RedDotNode(std::vector<ERedDotType> types, Ref<SceneObject> uiObj)
    : m_redDotTypes(std::move(types)), m_uiObj(uiObj) {
    for (const ERedDotType type : m_redDotTypes) {
        RedDotHelper::RegisterRedDot(*this, type);
    }
    // Named in full because a constructor cannot reach the override of a derived class.
    RedDotNode::SetCanShow(std::ranges::any_of(m_redDotTypes, RedDotHelper::CheckRedDotShow));
}

void RedDotNode::SetCanShow(bool show) {
    CommonHelper::SetObjActive(m_uiObj, show);
}

RedDotNode_ShopItem::RedDotNode_ShopItem(ERedDotType type, Ref<SceneObject> uiObj,
                                         const UIShopItemData* item)
    : RedDotNode(type, uiObj), m_shopItemData(item) {
    // The base constructor has shown the answer for the whole type; this replaces it with that of
    // the entry. The false counts only when there is no entry.
    RedDotNode_ShopItem::SetCanShow(false);
}

void RedDotNode_ShopItem::SetCanShow(bool show) {
    RedDotNode::SetCanShow(m_shopItemData ? HasNews(*m_shopItemData) : show);
}

RedDotNode_RoleShopItem::RedDotNode_RoleShopItem(Ref<SceneObject> uiObj, const UIShopItemData* item)
    : RedDotNode(ERedDotType::RoleShop, uiObj), m_shopItemData(item) {
    RedDotNode_RoleShopItem::SetCanShow(false);
}

void RedDotNode_RoleShopItem::SetCanShow(bool show) {
    RedDotNode::SetCanShow(m_shopItemData ? m_shopItemData->IsNew() : show);
}

}  // namespace dralm
