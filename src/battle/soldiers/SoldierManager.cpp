/*
 * Fields one camp's soldiers from data loaded beforehand. Init fills a record of template and
 * stats for each type, GetSoldier takes a dead soldier from the pool or instantiates the template,
 * and a death sends the soldier through RemoveSoldier back to the pool. m_soldiers holds the
 * living; m_indexed is the copy from which the search index was last built, and its positions are
 * the numbers the index returns. A new arrival marks the index as stale, while a death only takes
 * one number out of it.
 */
#include "battle/soldiers/SoldierManager.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/soldiers/SoldierPrefabConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "frame/log/Debugger.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"

namespace dralm {
namespace {

// The list must not be empty. Range has to leave out its upper bound: of three ids it may give 0,
// 1 or 2.
int PickAny(const std::vector<int>& ids) {
    return ids[Random().Range(0, static_cast<int>(ids.size()))];
}

}  // namespace

DRALM_COMPONENT(SoldierManager);

// The id is kept even if no template is found; m_prefab is then empty, and TakeSoldier cannot make
// a new soldier of this type.
void SoldierManager::SoldierData::LoadPrefab(EAlignment alignment, int id, ESoldierType type) {
    m_soldierID = id;
    m_prefab = SoldierPrefabConfig::Instance()->TryGetSoldierPrefab(id, type,
                                                                    alignment == EAlignment::Red);
}

bool SoldierManager::SoldierData::LoadSoldierDataFromExcelData(int id) {
    const SOLDIERS_DATA* row = DICT_SOLDIERS::Para().Find(id);
    if (row) {
        MaxHP = row->HP;
        Attack = row->ATTACK;
        MoveSpeed = row->MOVE;
    }
    return row != nullptr;
}

// Adds to what is there, while the table load overwrites, so the table must come first. With 100
// HP in the row and a bonus of 20 the result is 120; the other way round the bonus would be lost.
void SoldierManager::SoldierData::LoadSoldierDataFromPlayerRecord(ESoldierType type) {
    MaxHP += Player().GetSoldierMaxHp(type);
    Attack += Player().GetSoldierAttack(type);
}

void SoldierManager::Describe(Fields& fields) {
    fields("m_alignment", m_alignment);
    fields("m_soldierRoot", m_soldierRoot);
}

void SoldierManager::Init() {
    if (m_alignment == EAlignment::Blue) {
        InitBlueSoldiders();
    } else {
        InitRedSoldiers();
    }
}

void SoldierManager::InitBlueSoldiders() {
    // A reload starts from zeroed records, so a type whose row is missing does not pile up bonuses
    // from earlier loads.
    m_soldierDataDict.clear();
    for (const ESoldierType type :
         {ESoldierType::Archer, ESoldierType::Infantry, ESoldierType::Magician}) {
        const int id = Player().GetUsingSoldierID(type);
        SoldierData& data = m_soldierDataDict[type];
        data.LoadPrefab(EAlignment::Blue, id, type);
        data.LoadSoldierDataFromExcelData(id);
        data.LoadSoldierDataFromPlayerRecord(type);
    }
    m_skillID = Player().GetUsingSkillID();
}

void SoldierManager::InitRedSoldiers() {
    m_soldierDataDict.clear();
    ObjLevelManager& levels = Player().m_levelMgr;
    const ObjLevel* level = levels.GetLevelData(levels.LastSelectLevelID());
    // Without a level row no type gets a record, and red can make no new soldiers.
    if (const LEVEL_DATA* row = level ? level->m_DATA : nullptr) {
        for (const auto& [type, id] : {std::pair(ESoldierType::Archer, row->RED_ARCHER),
                                       std::pair(ESoldierType::Infantry, row->RED_INFANTRY),
                                       std::pair(ESoldierType::Magician, row->RED_MAGICIAN)}) {
            if (id != 0) {
                SetRedSoldier(type, id);
            } else {
                GetRedSoldierInRandom(type);
            }
        }
    }

    // Red is as strong as the player's own models, less the upgrades. Of a type that is still
    // locked the player has no model.
    for (auto& [type, data] : m_soldierDataDict) {
        if (!data.LoadSoldierDataFromExcelData(Player().GetUsingSoldierID(type))) {
            data.LoadSoldierDataFromExcelData(data.m_soldierID);
        }
    }

    std::vector<int> skills;
    for (const auto& [id, row] : DICT_SKILLS::Para()) {
        skills.push_back(id);
    }
    if (!skills.empty()) {
        m_skillID = PickAny(skills);
    }
}

void SoldierManager::SetRedSoldier(ESoldierType type, int id) {
    m_soldierDataDict[type].LoadPrefab(EAlignment::Red, id, type);
}

bool SoldierManager::GetRedSoldierInRandom(ESoldierType type) {
    std::vector<int> models;
    for (const auto& [id, row] : DICT_SOLDIERS::Para()) {
        if (row.TYPE == static_cast<int>(type)) {
            models.push_back(id);
        }
    }
    // No record is made in this case, so GetSoldierID gives 0 for the type.
    if (models.empty()) {
        return false;
    }
    const int id = PickAny(models);
    SetRedSoldier(type, id);
    Debugger::Log("[pruv] 随机红方士兵！soldierType = {0}  redSoldierID = {1}", type, id);
    return true;
}

Ref<Soldier> SoldierManager::GetSoldier(ESoldierType type, const Vec3& position,
                                        const Quat& rotation) {
    const Ref<Soldier> soldier = TakeSoldier(type, position, rotation);
    if (!soldier) {
        return {};
    }
    m_soldiers.push_back(soldier);
    m_indexIsCurrent = false;
    // The order matters: SetHP sets only the maximum, which ResetState then fills, so a revived
    // soldier starts with current stats and full health.
    SetSoldierData(*soldier);
    soldier->ResetState();
    soldier->Active();
    DralmGameControl::Instance()->CreateSoldier(m_alignment);
    return soldier;
}

Ref<Soldier> SoldierManager::TakeSoldier(ESoldierType type, const Vec3& position,
                                         const Quat& rotation) {
    // The longest dead returns first. The pool is keyed by the soldier's own m_soldierType, so a
    // template must carry the type it is listed under for its soldiers to be found again.
    if (auto& dead = m_soldierRecyclePool[type]; !dead.empty()) {
        const Ref<Soldier> soldier = dead.front();
        dead.pop_front();
        soldier->GetTransform().SetPosition(position);
        soldier->GetTransform().SetRotation(rotation);
        soldier->Show();
        return soldier;
    }
    const auto found = m_soldierDataDict.find(type);
    if (found == m_soldierDataDict.end() || !found->second.m_prefab) {
        return {};
    }
    const Ref<Soldier> soldier = Instantiate(found->second.m_prefab, position, rotation, &Object());
    // Subscribed only on creation; doing it again on each revival could run RemoveSoldier more
    // than once for one death.
    soldier->OnSoldierDeath.Add(this, &SoldierManager::RemoveSoldier);
    return soldier;
}

void SoldierManager::SetSoldierData(Soldier& soldier) const {
    const auto found = m_soldierDataDict.find(soldier.m_soldierType);
    if (found != m_soldierDataDict.end()) {
        soldier.SetHP(found->second.MaxHP);
        soldier.SetAttack(found->second.Attack);
        soldier.SetMoveSpeed(found->second.MoveSpeed);
    }
    soldier.SetSkillData(m_skillID);
}

void SoldierManager::RemoveSoldier(Ref<Soldier> soldier) {
    soldier->Deactive();
    std::erase(m_soldiers, soldier);
    const auto indexed = std::find(m_indexed.begin(), m_indexed.end(), soldier);
    // m_indexed keeps its length, because the numbers of the other soldiers in the index are
    // positions in it.
    m_index.Remove(static_cast<int>(indexed - m_indexed.begin()));
    m_soldierRecyclePool[soldier->m_soldierType].push_back(soldier);
}

int SoldierManager::GetSoldierID(ESoldierType type) const {
    const auto found = m_soldierDataDict.find(type);
    return found == m_soldierDataDict.end() ? 0 : found->second.m_soldierID;
}

Ref<Soldier> SoldierManager::FindNearestSoldier(const Vec3& position, float searchRange) {
    RefreshIndex();
    const int found = m_index.Find(position, searchRange);
    return found < 0 ? nullptr : m_indexed[found];
}

void SoldierManager::RefreshIndex() {
    // The frame number catches an index built after this manager's late hook: built late in frame
    // 10, it is rebuilt in frame 11.
    if (m_indexIsCurrent && m_indexedFrame == Time::FrameCount()) {
        return;
    }
    std::vector<NearestSoldierIndex::Body> bodies;
    bodies.reserve(m_soldiers.size());
    for (const Ref<Soldier>& soldier : m_soldiers) {
        // The number is the size before the push, so it runs 0, 1, 2 and matches the positions in
        // m_soldiers and its copy.
        bodies.push_back({soldier->Position(), soldier->Radius(), static_cast<int>(bodies.size())});
    }
    m_index.Build(std::move(bodies));
    m_indexed = m_soldiers;
    m_indexIsCurrent = true;
    m_indexedFrame = Time::FrameCount();
}

void SoldierManager::OnLateFrame() {
    m_indexIsCurrent = false;  // they have walked since the frame hooks
}

void SoldierManager::OnGameWin() {
    // Soldiers must not join or die during these calls, as either changes the vector being walked.
    for (const Ref<Soldier>& soldier : m_soldiers) {
        soldier->OnGameWin();
    }
}

void SoldierManager::OnGameLose() {
    for (const Ref<Soldier>& soldier : m_soldiers) {
        soldier->OnGameLose();
    }
}

}  // namespace dralm
