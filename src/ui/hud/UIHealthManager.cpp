/*
 * Creates life bars and switches them on and off with the events of a battle. The start click
 * gives bars to both heroes and to the buildings of the two camps; the game's start and end then
 * show and hide those. Monster bars are made or reused as monsters appear. Maps keyed by unit id
 * keep the bars, so a unit that returns finds its own again.
 */
#include "ui/hud/UIHealthManager.h"

#include "battle/buildings/BuildingController.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/level/GameController.h"
#include "battle/monsters/MonsterManager.h"
#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UIHealthManager);

void UIHealthManager::Describe(Fields& fields) {
    fields("m_root", m_root);
    fields("m_uiCamera", m_uiCamera);
    fields("m_prefab", m_prefab);
}

void UIHealthManager::OnCreate() {
    if (!m_uiCamera) {
        m_uiCamera = CommonHelper::FindUICameraFromParent(&m_root->GetTransform());
    }
    GameController::Instance()->OnClickStart.Add(this, &UIHealthManager::OnClickStartGame);
    DralmGameControl& hub = *DralmGameControl::Instance();
    hub.OnGameStart.Add(this, &UIHealthManager::OnGameStart);
    // Winning and losing share one handler, because both do no more here than hide the bars.
    hub.OnGameWin.Add(this, &UIHealthManager::OnGameOver);
    hub.OnGameLose.Add(this, &UIHealthManager::OnGameOver);
    hub.OnCharacterReborn.Add(this, &UIHealthManager::OnCharacterReborn);
    // The hook needs the monster manager to be on the hub by now; otherwise monster creation is
    // not followed.
    if (hub.m_monsterMgr) {
        hub.m_monsterMgr->m_onMonsterCreate.Add(this, &UIHealthManager::OnMonsterCreate);
    }
}

void UIHealthManager::OnDestroy() {
    // The controller may be gone before this object is, so it is asked for in a way that can
    // return nothing.
    if (const Ref<GameController> controller = GameController::Existing()) {
        controller->OnClickStart.Remove(this, &UIHealthManager::OnClickStartGame);
    }
}

void UIHealthManager::OnClickStartGame() {
    const DralmGameControl& hub = *DralmGameControl::Instance();
    AddCharacterHP(hub.GetCharacter(EAlignment::Blue));
    AddCharacterHP(hub.GetCharacter(EAlignment::Red));
    // The heroes come first, so they get their bars even in a battle without a building
    // controller.
    if (!hub.m_buildingCtrl) {
        return;
    }
    for (const EAlignment camp : {EAlignment::Blue, EAlignment::Red}) {
        for (const auto& building : hub.m_buildingCtrl->GetBuildings(camp, EBulidngType::None)) {
            AddBuildingHP(building);
        }
    }
}

// This and the next two methods differ only in the map they fill. The choice matters, because
// SetBarsActive goes through the hero and building maps and leaves out the monsters.
void UIHealthManager::AddCharacterHP(Ref<Character> character) {
    AddBar(m_characterHP, character);
}

void UIHealthManager::AddBuildingHP(Ref<BuildingBase> building) {
    AddBar(m_buildlingHP, building);
}

void UIHealthManager::AddMonsterHP(Ref<Soldier> monster) {
    AddBar(m_monsterHP, monster);
}

void UIHealthManager::AddBar(Bars& bars, Ref<UnitMono> unit) {
    // A camp without a hero passes an empty reference here and gets no bar.
    if (unit) {
        bars[unit->Id()] = CreateUIHealth(unit->GetTopNode(), unit);
    }
}

Ref<UIHealth> UIHealthManager::CreateUIHealth(Ref<Transform> target, Ref<UnitMono> health) {
    const Ref<UIHealth> bar = Instantiate(m_prefab, &m_root->Object());
    bar->SetHealthData(health);
    // The canvas has to be set before the target, because SetTarget places the bar at once and
    // cannot do so without it. In the other order the bar would stand at the prefab's place until
    // its next Follow.
    bar->SetCanvas(m_root, m_uiCamera);
    bar->SetTarget(target);
    return bar;
}

void UIHealthManager::SetBarsActive(bool active) {
    for (const Bars* bars : {&m_characterHP, &m_buildlingHP}) {
        for (const auto& [unit, bar] : *bars) {
            CommonHelper::SetObjActive(bar, active);
        }
    }
}

void UIHealthManager::OnCharacterReborn(Ref<Character> character) {
    // The bar hid itself when its hero was no longer living, and a hidden bar skips its own
    // updates, so it has to be switched on from here.
    CommonHelper::SetObjActive(m_characterHP[character->Id()], true);
}

void UIHealthManager::OnMonsterCreate(Ref<Soldier> monster) {
    if (monster->Alignment() != EAlignment::Red) {
        return;
    }
    // An id seen for the first time gets an empty entry from the index operator, and AddMonsterHP
    // then fills it. A monster that comes back under the same id takes up its old bar.
    if (const Ref<UIHealth> bar = m_monsterHP[monster->Id()]) {
        // It arrives after the late hooks, and the bar still stands where it last died.
        bar->Show();
        bar->UpdatePosition();
    } else {
        AddMonsterHP(monster);
    }
}

}  // namespace dralm
