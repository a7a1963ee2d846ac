/*
 * Fills in a hero's name and a slider for the life of a camp's buildings. SetBuildingManager keeps
 * the manager and sets the slider's maximum and first value; later calls of UpdateSlider read the
 * current total from that manager, and do nothing while none is set.
 */
#include "ui/hud/UICharacterHUD.h"

#include "battle/buildings/BuildingManager.h"
#include "battle/heroes/Character.h"
#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UICharacterHUD);

void UICharacterHUD::Describe(Fields& fields) {
    fields("m_nameTx", m_nameTx);
    fields("m_processSlider", m_processSlider);
}

void UICharacterHUD::SetCharacter(Ref<Character> character) {
    if (character) {
        SetName(character->m_charData->m_charName);
    }
}

void UICharacterHUD::SetBuildingManager(Ref<BuildingManager> manager) {
    m_buildingMgr = manager;
    if (manager) {
        // The maximum is taken only at this point, so a total that changes later needs another
        // call of SetBuildingManager.
        SetMaxValue(manager->TotalBuildingHP());
        UpdateSlider();
    }
}

void UICharacterHUD::SetMaxValue(float maxValue) {
    m_processSlider->SetWholeNumbers(true);
    m_processSlider->SetMaxValue(maxValue);
}

void UICharacterHUD::UpdateSlider() {
    if (m_buildingMgr) {
        SetCurValue(m_buildingMgr->CurBuildingHP());
    }
}

void UICharacterHUD::SetName(const std::string& name) {
    CommonHelper::SetText(m_nameTx, name);
}

void UICharacterHUD::SetCurValue(float value) {
    CommonHelper::SetValue(m_processSlider, value);
}

}  // namespace dralm
