/*
 * Makes the two heroes of a battle from role templates and keeps them through role changes, deaths
 * and the end of the game. Both sides go through ReplaceHero, which destroys the old hero, puts
 * the new one under its birth point, gives it its side's CharData and reports it to
 * DralmGameControl. That data belongs to the manager, so the names set in OnCreate outlast any
 * single hero. Hub events subscribed in the first run are passed on to whichever heroes exist
 * then.
 */
#include "battle/heroes/CharacterManager.h"

#include "battle/heroes/RolePrefabConfig.h"
#include "battle/hub/DralmGameControl.h"
#include "engine/core/Random.h"
#include "frame/events/EventManager.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {

DRALM_COMPONENT(CharacterManager);

namespace {

/// Leaves the camp without a hero when the role has no template.
void ReplaceHero(Ref<Character>& hero, int roleID, bool isRed, Transform& birthPoint,
                 const std::shared_ptr<CharData>& data) {
    if (hero) {
        Destroy(&hero->Object());
        hero = nullptr;
    }
    const Ref<Character> prefab = RolePrefabConfig::Instance()->TryGetRolePrefab(roleID, isRed);
    if (prefab) {
        hero = Instantiate(prefab, &birthPoint.Object());
        CharacterManager::SetCharacterBirthPoint(*hero);
        // The data is in place before the hub hears of the hero, so the hub is handed a hero that
        // already has its name and side.
        hero->m_charData = data;
        DralmGameControl::Instance()->ChangeCharacter(hero);
    }
}

}  // namespace

void CharacterManager::Describe(Fields& fields) {
    fields("m_rebornWaitTime", m_rebornWaitTime);
    fields("m_npcBirthPoint", m_npcBirthPoint);
    fields("m_playerBirthPoint", m_playerBirthPoint);
}

void CharacterManager::OnCreate() {
    m_playerCharData->SetCharacterName("玩家");
    m_playerCharData->m_isPlayer = true;
    m_npcCharData->SetCharacterName(GetRandomNPCName());
    SetPlayerCharacter();
    SetNPCCharacter();
    BindEventMap({{EEventType::RoleShop_Hide, {this, &CharacterManager::OnRoleShopHide}}},
                 Object());
}

void CharacterManager::OnFirstRun() {
    const Ref<DralmGameControl> hub = DralmGameControl::Instance();
    hub->OnGameStart.Add(this, &CharacterManager::OnGameStart);
    hub->OnGameWin.Add(this, &CharacterManager::OnGameWin);
    hub->OnGameLose.Add(this, &CharacterManager::OnGameLose);
}

std::string CharacterManager::GetRandomNPCName() {
    const auto& names = DICT_SOLIDER_NAME::Para();
    if (names.empty()) {
        return "";
    }
    // The upper bound is excluded: 3 names give a step of 0, 1 or 2, which stays short of end().
    // Stepping from begin() works whatever keys the table uses.
    const auto drawn = std::next(names.begin(), Random().Range(0, static_cast<int>(names.size())));
    return TolvarTextLocalization::GetTranslageText(drawn->second.NAME);
}

void CharacterManager::SetPlayerCharacter() {
    ReplaceHero(m_playerCharacter, Player().GetUsingRoleID(), false, *m_playerBirthPoint,
                m_playerCharData);
}

// An unknown level changes nothing: the red hero that is there stays, since ReplaceHero is not
// reached.
void CharacterManager::SetNPCCharacter() {
    const LEVEL_DATA* level = DICT_LEVEL::Para().Find(Player().m_levelMgr.LastSelectLevelID());
    if (level) {
        ReplaceHero(m_npcCharacter, level->RED_NPC, true, *m_npcBirthPoint, m_npcCharData);
    }
}

void CharacterManager::CharacterReborn(Ref<Character> character) {
    StartRoutine(RebornLater(character));
}

Routine CharacterManager::RebornLater(Ref<Character> character) {
    co_await WaitSeconds(m_rebornWaitTime);
    // The role may have changed during the wait, and ReplaceHero then destroyed this hero, so the
    // reference is tested again before use.
    if (character) {
        SetCharacterBirthPoint(*character);
        character->Reborn();
        DralmGameControl::Instance()->CharacterReborn(character);
    }
}

// Zero is local, so the hero lands on its parent. For heroes made by ReplaceHero that is the birth
// point.
void CharacterManager::SetCharacterBirthPoint(Character& character) {
    character.GetTransform().SetLocalPosition({});
    character.GetTransform().SetLocalRotation({});
}

bool CharacterManager::OnRoleShopHide(const EventPtr&) {
    SetPlayerCharacter();
    return false;
}

void CharacterManager::OnGameStart() {
    for (const Ref<Character>& hero : {m_playerCharacter, m_npcCharacter}) {
        if (hero) {
            hero->OnGameStart();
        }
    }
}

void CharacterManager::EndBattle(Ref<Character> winner, Ref<Character> loser) {
    // Stops the waiting rebirths first, so that no hero comes back once the result is out.
    StopAllRoutines();
    if (winner) {
        winner->OnGameWin();
    }
    if (loser) {
        loser->OnGameLose();
    }
}

}  // namespace dralm
