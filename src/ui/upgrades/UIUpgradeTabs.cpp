/*
 * Connects three upgrade cards with the player's infantry, archers and magicians and keeps them in
 * step. A change in the bag refreshes the buttons of all cards, and a video used on one card is
 * marked on all of them.
 */
#include "ui/upgrades/UIUpgradeTabs.h"

#include "frame/events/EventManager.h"
#include "progress/player/ObjPlayer.h"
#include "tables/records/LevelTables.h"

namespace dralm {

DRALM_COMPONENT(UIUpgradeTabs);

void UIUpgradeTabs::Describe(Fields& fields) {
    fields("m_upgradeInfantry", m_upgradeInfantry);
    fields("m_upgradeArcher", m_upgradeArcher);
    fields("m_upgradeMagician", m_upgradeMagician);
}

void UIUpgradeTabs::OnCreate() {
    // Before the events are bound, because UpgradeItemCount refreshes cards that need their
    // soldier by then.
    InitTabs();
    BindEventMap(GetEventMap(), Object());
}

void UIUpgradeTabs::OnDestroy() {
    // Builds an equal map again, so attaching and detaching cover the same events.
    DetachEventMap(GetEventMap());
}

EventMap UIUpgradeTabs::GetEventMap() {
    return {{EEventType::UpdateItemCount, {this, &UIUpgradeTabs::UpgradeItemCount}}};
}

std::array<Ref<UIUpgradeTabItem>, 3> UIUpgradeTabs::Cards() const {
    return {m_upgradeInfantry, m_upgradeArcher, m_upgradeMagician};
}

void UIUpgradeTabs::InitTabs() {
    ObjSoldierManager& soldiers = Player().m_soldierMgr;
    InitTab(*m_upgradeInfantry, soldiers.m_infantry);
    InitTab(*m_upgradeArcher, soldiers.m_archer);
    InitTab(*m_upgradeMagician, soldiers.m_magician);
}

void UIUpgradeTabs::InitTab(UIUpgradeTabItem& card, ObjSoldier& soldier) {
    // If the table has no such level, the card's label keeps the text it had.
    if (const LEVEL_DATA* level = DICT_LEVEL::Para().Find(soldier.TypeUnlockInLevel())) {
        card.SetUnlockLevel(level->LEVEL);
    }
    card.SetUnlock(soldier.IsUnlocked());
    card.SetData(soldier);
    card.m_onRewardAdShown.Add(this, &UIUpgradeTabs::OnShownAD);
}

bool UIUpgradeTabs::UpgradeItemCount(const EventPtr&) {
    // Reacts to any item, not just gold, and recomputes the buttons without reading the event.
    for (const Ref<UIUpgradeTabItem>& card : Cards()) {
        card->UpdateButtonsState();
    }
    return false;
}

void UIUpgradeTabs::OnShownAD() {
    for (const Ref<UIUpgradeTabItem>& card : Cards()) {
        // Marked before the refresh, which reads the mark to decide whether to offer the video.
        // The card that raised the event is included, which does no harm as it is marked already.
        card->SetShownAD();
        card->UpdateButtonsState();
    }
}

}  // namespace dralm
