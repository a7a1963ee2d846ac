/*
 * Feeds the level label and the displays of the two camps from the battle hub. On its first run it
 * subscribes to building damage and hero changes, then fetches the current state once, because the
 * events tell only of what happens afterwards. From then on each event refreshes the side it
 * concerns: blue is m_playerHUD and red is m_npcHUD.
 */
#include "ui/hud/UIGameHUD.h"

#include "battle/buildings/BuildingController.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "progress/player/ObjPlayer.h"
#include "tables/records/LevelTables.h"
#include "ui/text/TextEx.h"

namespace dralm {

DRALM_COMPONENT(UIGameHUD);

void UIGameHUD::Describe(Fields& fields) {
    fields("m_levelNameTx", m_levelNameTx);
    fields("m_playerHUD", m_playerHUD);
    fields("m_npcHUD", m_npcHUD);
}

void UIGameHUD::OnFirstRun() {
    DralmGameControl& hub = *DralmGameControl::Instance();
    hub.OnBuildingDamaged.Add(this, &UIGameHUD::OnBuildingDamaged);
    hub.OnCharacterChange.Add(this, &UIGameHUD::OnChangeCharacter);
    SetLevelData();
    SetPlayerData(hub.GetCharacter(EAlignment::Blue));
    SetNPCData();
    SetBuildingData();
}

void UIGameHUD::SetLevelData() {
    // An id without a record leaves the label as it was.
    if (const LEVEL_DATA* level =
            DICT_LEVEL::Para().Find(Player().m_levelMgr.LastSelectLevelID())) {
        TextHelper::SetFormat(m_levelNameTx, "关卡{0}", {level->LEVEL});
    }
}

void UIGameHUD::SetNPCData() {
    m_npcHUD->SetCharacter(DralmGameControl::Instance()->GetCharacter(EAlignment::Red));
}

void UIGameHUD::SetBuildingData() {
    // Without a building controller neither display gets a manager, and their UpdateSlider calls
    // then have no effect.
    if (const Ref<BuildingController> buildings = DralmGameControl::Instance()->m_buildingCtrl) {
        m_playerHUD->SetBuildingManager(buildings->GetBuildingManager(EAlignment::Blue));
        m_npcHUD->SetBuildingManager(buildings->GetBuildingManager(EAlignment::Red));
    }
}

void UIGameHUD::OnBuildingDamaged(EAlignment alignment) {
    // Both camps are tested by name, so any other alignment changes nothing.
    if (alignment == EAlignment::Blue) {
        m_playerHUD->UpdateSlider();
    } else if (alignment == EAlignment::Red) {
        m_npcHUD->UpdateSlider();
    }
}

void UIGameHUD::OnChangeCharacter(Ref<Character> character) {
    if (character->Alignment() == EAlignment::Blue) {
        // Blue shows the hero that came with the event, while red asks the hub again.
        SetPlayerData(character);
    } else if (character->Alignment() == EAlignment::Red) {
        SetNPCData();
    }
}

}  // namespace dralm
