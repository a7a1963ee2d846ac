/*
 * Shows one item and answers whether the player can afford it. SetData keeps the item and writes
 * its icon, count and name; IsItemEnough later sets the kept count against what the player owns at
 * that moment. Graying works on a list of graphics that is gathered once, at awake.
 */
#include "ui/items/UIItem.h"

#include "frame/utilities/CommonHelperUI.h"
#include "progress/player/ObjPlayer.h"
#include "tables/icons/IconHelper.h"

namespace dralm {

DRALM_COMPONENT(UIItem);

void UIItem::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("m_icon", m_icon);
    fields("m_countTx", m_countTx);
    fields("m_nameTx", m_nameTx);
    fields("m_textEffect", m_textEffect);
    fields("m_gray", m_gray);
    fields("m_useCustomColor", m_useCustomColor);
    fields("m_goldColor", m_goldColor);
    fields("m_diamondColor", m_diamondColor);
    fields("m_productionColor", m_productionColor);
}

void UIItem::SetData(const ObjItem& item) {
    m_data = item;
    IconHelper::LoadSprite(m_icon, item.ItemID());
    UpdateCount(item);
    CommonHelper::SetText(m_nameTx, item.Name());
}

void UIItem::UpdateCount(const ObjItem& item) {
    CommonHelper::SetText(m_countTx, item.Count());
}

bool UIItem::IsItemEnough() const {
    // With a kept count of 5, owning 5 passes and owning 4 fails; a count of 0 fails before the
    // player is asked.
    return m_data.Count() > 0 && Player().GetItemCount(m_data.ItemID()) >= m_data.Count();
}

void UIItem::SetUIGray(bool gray) {
    for (const Ref<Graphic>& graphic : m_graphics) {
        graphic->SetMaterial(gray ? m_gray : GraphicMaterial::Default);
    }
}

void UIItem::ChangeFontColor(Ref<Text> text, const UIItemTextColorData& data) {
    if (text) {
        text->SetColor(data.m_fontColor);
    }
    if (m_textEffect) {
        m_textEffect->SetColorData(data);
    }
}

void UIItem::OnAwaked() {
    m_graphics = {m_icon, m_countTx};
    // Unset references are dropped here because SetUIGray dereferences each entry unchecked. The
    // name text is not on the list and keeps its material.
    std::erase_if(m_graphics, [](const Ref<Graphic>& graphic) { return !graphic; });
}

}  // namespace dralm
