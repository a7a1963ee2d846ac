#pragma once

#include "battle/units/EAlignment.h"
#include "ui/hud/UICharacterHUD.h"

namespace dralm {

/// The head display of a battle: the level's number between the two camps.
class UIGameHUD final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLevelData();
    void SetPlayerData(Ref<Character> character) { m_playerHUD->SetCharacter(character); }
    void SetNPCData();
    void SetBuildingData();

    void OnBuildingDamaged(EAlignment alignment);
    void OnChangeCharacter(Ref<Character> character);

private:
    void OnFirstRun() override;

    Ref<Text> m_levelNameTx;
    Ref<UICharacterHUD> m_playerHUD;
    Ref<UICharacterHUD> m_npcHUD;
};

}  // namespace dralm
