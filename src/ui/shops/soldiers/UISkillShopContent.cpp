/*
 * Lists the skills as cards and previews the effect of the selected one in a show room. Init
 * builds the cards and opens the list; OnOpen picks the card in use, and OnSelectSkillItem
 * refreshes the cards, rebuilds the preview and then tells the listeners. The preview is stopped
 * as soon as it is built and waits for PlaySkillEffect, and OnClose takes it down without touching
 * the selection.
 */
#include "ui/shops/soldiers/UISkillShopContent.h"

#include "battle/effects/MoveObject.h"
#include "battle/skills/SkillDataConfig.h"
#include "engine/render/ParticleSystem.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/shop/ShopDataHelper.h"
#include "ui/showrooms/ModelShowRoomManager.h"

namespace dralm {

DRALM_COMPONENT(UISkillShopContent);

void UISkillShopContent::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_skillItemRoot", m_skillItemRoot);
    fields("m_skillItemPrefab", m_skillItemPrefab);
}

void UISkillShopContent::Init() {
    // Old cards go from the scene and from the list together, so a second Init does not double
    // them.
    CommonHelper::DestroyChildren(m_skillItemRoot);
    m_skillItems.clear();
    m_skillShowRoom = ModelShowRoomManager::Instance()->GetShowRoom(EModelShowRoom::Skill);
    for (UIShopItemData* entry : ShopDataHelper::GetShopItems(EShopType::Skill)) {
        const Ref<UISkillShopItem> view =
            Instantiate(m_skillItemPrefab, &m_skillItemRoot->Object());
        view->SetItemData(entry);
        view->m_onClick = {this, &UISkillShopContent::OnSelectSkillItem};
        m_skillItems.push_back(view);
    }
    OnOpen();
}

void UISkillShopContent::OnOpen() {
    const Ref<UISkillShopItem> inUse = FindViewInUse(m_skillItems);
    // Without a skill in use the last selection returns, and if there was none OnSelectSkillItem
    // does nothing.
    OnSelectSkillItem(inUse ? inUse : m_selectedItem);
}

void UISkillShopContent::OnClose() {
    m_showingSkillEffect = nullptr;
    if (m_skillShowRoom) {
        m_skillShowRoom->Release();
    }
}

void UISkillShopContent::OnSelectSkillItem(Ref<UIShopItem> view) {
    if (!view) {
        return;
    }
    m_selectedItem = view.As<UISkillShopItem>();
    UpdateSkillShopItems();
    ShowSkillEffect(view->m_itemData->ShopItemID(), view->m_itemData->ShowRoomIndex());
    // Raised last, so listeners find the new selection and its preview in place and may call
    // PlaySkillEffect at once.
    OnSelectSkill.Raise(m_selectedItem->m_skillItemData);
}

void UISkillShopContent::UpdateSkillShopItems() {
    for (const Ref<UISkillShopItem>& view : m_skillItems) {
        view->UpdateItemState();
    }
}

int UISkillShopContent::SelectedSkillID() const {
    return m_selectedItem ? m_selectedItem->m_itemData->ShopItemID() : 0;
}

void UISkillShopContent::ShowSkillEffect(int skillID, int index) {
    // Clears the old preview first. If the room or the prefab is missing, m_showingSkillEffect
    // thus stays null and the play and stop methods do nothing.
    OnClose();
    const Ref<SkillMono> prefab = SkillDataConfig::Instance()->GetSkillMono(skillID);
    if (!m_skillShowRoom || !prefab) {
        return;
    }
    m_skillShowRoom->CreateModel(&prefab->Object(), index);
    m_skillShowRoom->RemoveFromModel<MoveObject>();
    m_showingSkillEffect = m_skillShowRoom->ModelObj()->GetComponent<SkillMono>();
    StopSkillEffect();
}

void UISkillShopContent::PlaySkillEffect() {
    if (m_showingSkillEffect) {
        for (const Ref<ParticleSystem>& effect : m_showingSkillEffect->m_skillFx) {
            effect->Play(false);
        }
    }
}

void UISkillShopContent::StopSkillEffect() {
    if (m_showingSkillEffect) {
        for (const Ref<ParticleSystem>& effect : m_showingSkillEffect->m_skillFx) {
            effect->Stop(false);
        }
    }
}

}  // namespace dralm
