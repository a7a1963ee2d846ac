/*
 * Shows one soldier type's upgrade state from the player's soldier data. OnCreate binds the events
 * and looks up that data, and OnFirstRun then builds the model, sets the tower's height and writes
 * the level. After that, events drive it: closing the shop rebuilds the model, and an upgrade of
 * this type refreshes the level and tower and plays the effects. The level is read from the
 * soldier data each time, not carried by the event, so the data must be raised before the event is
 * sent.
 */
#include "battle/upgrade/UpgradeModel.h"

#include "battle/soldiers/SoldierPrefabConfig.h"
#include "battle/upgrade/UpgradeSoldierEvent.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "frame/events/EventManager.h"
#include "frame/utilities/CommonHelper.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {
namespace {

// The number of rows in the type's upgrade table. Monster would fall into the mage case, but
// Validate refuses it.
std::size_t CountUpgradeSteps(ESoldierType type) {
    switch (type) {
    case ESoldierType::Archer:
        return DICT_UPGRADE_ARCHER::Para().size();
    case ESoldierType::Infantry:
        return DICT_UPGRADE_INFANTRY::Para().size();
    default:
        return DICT_UPGRADE_MAGE::Para().size();
    }
}

}  // namespace

DRALM_COMPONENT(UpgradeModel);

void UpgradeModel::Describe(Fields& fields) {
    fields("m_soldierType", m_soldierType);
    fields("m_lockingObjs", m_lockingObjs);
    fields("m_unlockedObjs", m_unlockedObjs);
    fields("m_tower", m_tower);
    fields("m_minHeight", m_minHeight);
    fields("m_maxHeight", m_maxHeight);
    fields("m_modelRoot", m_modelRoot);
    fields("m_newUnlockFx", m_newUnlockFx);
    fields("m_upgradeFx", m_upgradeFx);
    fields("m_upgradeSound", m_upgradeSound);
    fields("m_unlockLevelTx", m_unlockLevelTx);
    fields("m_levelTx", m_levelTx);
}

void UpgradeModel::Validate() {
    if (m_soldierType == ESoldierType::Monster) {
        throw std::invalid_argument("monsters have no upgrades");
    }
}

void UpgradeModel::OnCreate() {
    BindEventMap(GetEventMap(), Object());
    InitData();
}

void UpgradeModel::OnFirstRun() {
    SetSoldierModel();
    UpdateTowerHeight();
    SetCurrentLevel();
}

void UpgradeModel::OnDestroy() {
    // GetEventMap builds the same list for binding and detaching, so an event added there is
    // covered at both ends.
    DetachEventMap(GetEventMap());
}

// Must run before the other setters, which read m_soldierData without checking it and m_maxLevel
// for the tower's step.
void UpgradeModel::InitData() {
    m_soldierData = Player().m_soldierMgr.FindSoldier(m_soldierType);
    m_maxLevel = static_cast<int>(CountUpgradeSteps(m_soldierType));
    SetUnlockLevel(m_soldierData->TypeUnlockInLevel());
    for (const Ref<SceneObject>& object : m_lockingObjs) {
        CommonHelper::SetObjActive(object, !m_soldierData->IsUnlocked());
    }
    for (const Ref<SceneObject>& object : m_unlockedObjs) {
        CommonHelper::SetObjActive(object, m_soldierData->IsUnlocked());
    }
}

void UpgradeModel::SetUnlockLevel(int levelID) {
    const LEVEL_DATA* level = DICT_LEVEL::Para().Find(levelID);
    // For a level that is not in the table the text stays as it was.
    if (!level || !m_unlockLevelTx) {
        return;
    }
    std::string word = TolvarTextLocalization::GetTranslageText("关卡");
    // With LEVEL 5, a word ending in a small Latin letter, such as "Level", gives "Level 6"; other
    // endings get no space.
    if (!word.empty() && word.back() >= 'a' && word.back() <= 'z') {
        word += ' ';  // only Chinese runs a word into its number
    }
    // Winning that level unlocks the type, so the next is the first to be played with it.
    m_unlockLevelTx->SetText(Format("{0}{1}", word, level->LEVEL + 1LL));
}

void UpgradeModel::SetSoldierModel() {
    // There is no model on the first call; later calls replace the one on show. The animator is
    // dropped with it, so that OnSoldierUpgrade does not play on the old model if no new prefab is
    // found.
    if (m_soldierModel) {
        Destroy(&m_soldierModel->Object());
        m_soldierAnim = {};
    }
    const Ref<Soldier> prefab = SoldierPrefabConfig::Instance()->TryGetSoldierPrefab(
        m_soldierData->SoldierID(), m_soldierType, false);
    if (!prefab) {
        return;
    }
    const Ref<Soldier> model = Instantiate(prefab, &m_modelRoot->Object());
    // The copy is only for show and has to stay on the tower, so what would move it by physics or
    // navigation is removed.
    DestroyComponent(model->GetComponentInChildren<RigidBody>());
    if (const Ref<NavAgent> agent = model->GetComponentInChildren<NavAgent>()) {
        agent->SetEnabled(false);  // or it would pull the model to the ground before it is gone
        DestroyComponent(agent);
    }
    model->SetSkillData(Player().GetUsingSkillID());
    m_soldierModel = &model->GetTransform();
    m_soldierModel->SetLocalPosition({});
    m_soldierModel->SetLocalRotation({});
    m_soldierAnim = model->GetComponentInChildren<Animator>();
}

void UpgradeModel::UpdateTowerHeight() {
    // The range is split evenly over the upgrades, and max keeps an empty table from dividing by
    // zero. From 0 to 10 with 5 upgrades the step is 2: level 1 stands at 0, level 3 at 4 and
    // level 6 at 10.
    const float step = (m_maxHeight - m_minHeight) / static_cast<float>(std::max(m_maxLevel, 1));
    const float steps = static_cast<float>(m_soldierData->CurLevel()) - 1;
    m_tower->SetLocalPosition(Axis::Up * (m_minHeight + step * steps));
}

void UpgradeModel::SetCurrentLevel() {
    CommonHelper::SetText(m_levelTx, m_soldierData->CurLevel());
}

EventMap UpgradeModel::GetEventMap() {
    return {{EEventType::SoldierShop_Hide, {this, &UpgradeModel::OnSoldierShopHide}},
            {EEventType::SoldierUpgrade, {this, &UpgradeModel::OnSoldierUpgrade}},
            {EEventType::Game_LoadFinished, {this, &UpgradeModel::OnGameLoadFinished}}};
}

bool UpgradeModel::OnGameLoadFinished(const EventPtr&) {
    // The flag is cleared even when no effect is set, and a type that is still locked keeps it.
    // The exchange makes the effect play once for each time the flag is set.
    if (m_soldierData->IsUnlocked() && std::exchange(m_soldierData->m_isNewUnlocked, false) &&
        m_newUnlockFx) {
        m_newUnlockFx->Play();
    }
    return false;
}

bool UpgradeModel::OnSoldierShopHide(const EventPtr&) {
    SetSoldierModel();
    return false;
}

bool UpgradeModel::OnSoldierUpgrade(const EventPtr& event) {
    const auto upgrade = EventAs<UpgradeSoldierEvent>(event);
    // Each station hears the upgrades of all types and answers only to its own.
    if (!upgrade || upgrade->m_soldierType != m_soldierType) {
        return false;
    }
    SetCurrentLevel();
    UpdateTowerHeight();
    if (m_upgradeFx) {
        m_upgradeFx->Play();
    }
    if (m_upgradeSound) {
        m_upgradeSound->Play();
    }
    // Empty when no prefab was found for the soldier.
    if (m_soldierAnim) {
        m_soldierAnim->Play("Upgrade");
    }
    return false;
}

}  // namespace dralm
