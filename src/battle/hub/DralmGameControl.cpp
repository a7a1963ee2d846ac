/*
 * Passes the happenings of a battle on to the level's managers and then to the subscribers of its
 * events, adding sound, vibration and statistics where they belong. OnAwaked looks the managers up
 * once, and the other methods rely on those references. The game-over flag is the one piece of
 * battle state kept here: it fixes the first result and silences hero deaths after it.
 */
#include "battle/hub/DralmGameControl.h"

#include "battle/buildings/BuildingController.h"
#include "battle/camera/PlayerCamera.h"
#include "battle/heroes/CharacterManager.h"
#include "battle/hub/DralmAudio.h"
#include "battle/monsters/MonsterManager.h"
#include "engine/scene/Scenes.h"
#include "frame/device/VibrateHelper.h"
#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "services/BrenvikInterface.h"

namespace dralm {

DRALM_COMPONENT(DralmGameControl);

void DralmGameControl::OnAwaked() {
    m_cameraMgr = Scenes::FindComponent<PlayerCamera>();
    m_characterMgr = Scenes::FindComponent<CharacterManager>();
    m_buildingCtrl = Scenes::FindComponent<BuildingController>();
    m_monsterMgr = Scenes::FindComponent<MonsterManager>();
    m_skillMgr.Init();
}

void DralmGameControl::GameStart() {
    Debugger::Log("[pruv] DralmGameControl 游戏开始");
    OnGameStart.Raise();
}

void DralmGameControl::GameOver(bool isWin) {
    if (m_isGameOver) {
        return;
    }
    // Set before the events go out, so that a listener which calls GameOver again returns at once
    // and cannot produce a second result.
    m_isGameOver = true;
    Debugger::Log("[pruv] DralmGameControl 游戏结束  胜利？{0}", isWin);
    if (isWin) {
        // Listeners run before the sound; GameController books the result from this event.
        OnGameWin.Raise();
        DralmAudio::Instance()->PlayGameWinAudio();
    } else {
        OnGameLose.Raise();
        DralmAudio::Instance()->PlayGameLoseAudio();
    }
}

void DralmGameControl::ChangeCharacter(Ref<Character> character) {
    const Ref<Character> player = GetCharacter(EAlignment::Blue);
    // The camera is aimed at the Blue hero whichever character was passed, so a change on the
    // other side does not steal the view. The event goes out for both sides.
    if (m_cameraMgr && player) {
        m_cameraMgr->SetTarget(&player->GetTransform());
    }
    OnCharacterChange.Raise(character);
}

void DralmGameControl::CharacterDeath(Ref<Character> character) {
    // A late arrow must start neither a rebirth nor its countdown.
    if (!m_isGameOver) {
        m_characterMgr->CharacterReborn(character);
        OnCharacterDeath.Raise(character);
    }
}

void DralmGameControl::CharacterReborn(Ref<Character> character) {
    OnCharacterReborn.Raise(character);
    if (character->Alignment() == EAlignment::Blue) {
        // The level being played is one past the completed ones: with 4 completed, the revival is
        // reported for level 5.
        const long long level = Player().m_levelMgr.CompletedLevelCount() + 1LL;
        BrenvikInterface::BrenvikEvent(BrenvikEvent::Stage, BrenvikEvent::Revive, ToText(level));
    }
}

void DralmGameControl::BuildingDamaged(EAlignment alignment, float damage) {
    // The controller takes the damage first, so listeners hear of it afterwards.
    m_buildingCtrl->OnBuildingDamaged(alignment, damage);
    OnBuildingDamaged.Raise(alignment);
}

void DralmGameControl::CollectStone(Ref<Character> character, int stoneCount) {
    // Stones gathered by the other side raise no event and give no feedback.
    if (character->Alignment() == EAlignment::Blue) {
        OnStoneCollected.Raise(character, stoneCount);
        VibrateHelper::SetVibrator(0.1f, true, 10);
        DralmAudio::Instance()->PlayCharaterCollectAudio();
    }
}

void DralmGameControl::CreateSoldier(EAlignment alignment) {
    OnSoldierCreated.Raise(alignment);
}

void DralmGameControl::CreateSkillEffect(int skillID, Ref<IUnit> owner, Ref<IUnit> target) {
    m_skillMgr.CreateSkillEffect(skillID, owner, target);
}

Ref<Character> DralmGameControl::GetCharacter(EAlignment alignment) const {
    // Neutral has no hero, and before the manager is found nobody has. Past this check, whatever
    // is not Blue gets the NPC hero.
    if (!m_characterMgr || alignment == EAlignment::Neutral) {
        return {};
    }
    return alignment == EAlignment::Blue ? m_characterMgr->m_playerCharacter
                                         : m_characterMgr->m_npcCharacter;
}

Ref<Soldier> DralmGameControl::GetMonster(EAlignment alignment) const {
    return m_monsterMgr ? m_monsterMgr->GetMonster(alignment) : nullptr;
}

}  // namespace dralm
