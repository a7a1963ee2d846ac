/*
 * Takes each camp's guardian monster from soldier count to summon to death. Soldier events from
 * DralmGameControl raise a camp's count; at the needed number the handler summons the red monster
 * itself, while the blue one is left to a call of CreateMonster. The summon is a routine that
 * looks for reachable ground near the hero, then makes or reuses the camp's single instance and
 * raises m_onMonsterCreate. Counting pauses while the monster stands and resumes when MonsterDeath
 * clears the flag. Both camps' state is reached through DataOf, which gives null for other
 * alignments.
 */
#include "battle/monsters/MonsterManager.h"

#include "battle/effects/FxManager.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmAudio.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/monsters/MonsterPrefabConfig.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Layers.h"
#include "frame/events/EventManager.h"
#include "frame/log/Debugger.h"
#include "frame/utilities/CommonHelper.h"
#include "progress/player/ObjPlayer.h"
#include "progress/shop/ShopDataHelper.h"
#include "tables/ExcelConstantHelper.h"
#include "tables/records/UnitTables.h"

namespace dralm {
namespace {

constexpr float SummonRadius = 10;
/// All monsters share their sounds, which are filed under this id.
constexpr int AnyMonster = 0;

/// The player meets the next monster as an enemy before earning it.
const UIShopItemData* ChooseRedMonster() {
    if (const UIShopItemData* next = Player().m_monsterMgr.GetNextUnlockMonster()) {
        return next;
    }
    // With nothing left to unlock, the choice falls on a random shop monster. An empty list gives
    // null, and red then gets no template.
    const auto all =
        ShopDataHelper::GetShopItemsOfTypes({EShopType::Monster_N, EShopType::Monster_R});
    return all.empty() ? nullptr : all[Random().Range(0, static_cast<int>(all.size()))];
}

}  // namespace

DRALM_COMPONENT(MonsterManager);

// Neutral skips the lookup and keeps layer 0; whatever is neither Neutral nor Blue gets the red
// layer.
MonsterAlingementData::MonsterAlingementData(EAlignment alignment) : m_alignment(alignment) {
    if (alignment != EAlignment::Neutral) {
        m_layer = Layers::Index(alignment == EAlignment::Blue ? "BlueSoldier" : "RedSoldier");
    }
}

bool MonsterAlingementData::CanCreateMonster() const {
    // Equality keeps red from starting two summons: with a need of 10 the tenth soldier starts the
    // routine, and an eleventh, made while that routine still seeks ground, takes the count to 11
    // and starts nothing. A camp without a template never qualifies.
    return m_monsterPrefab && m_curSoldierCount == m_needSoldierCount;
}

void MonsterAlingementData::OnCreateSoldier() {
    if (!m_hasMonsterCreated) {
        ++m_curSoldierCount;
    }
}

void MonsterAlingementData::OnCreateMonster() {
    // The count restarts from 0 and the flag holds it there while the monster stands, so soldiers
    // made during its life do not bring the next one closer.
    m_curSoldierCount = 0;
    m_hasMonsterCreated = true;
}

void MonsterManager::Describe(Fields& fields) {
    fields("m_monsterShowEffect", m_monsterShowEffect);
    fields("m_blueColor", m_blueColor);
    fields("m_redColor", m_redColor);
}

void MonsterManager::OnCreate() {
    DralmGameControl& hub = *DralmGameControl::Instance();
    hub.OnSoldierCreated.Add(this, &MonsterManager::OnSoldierCreated);
    hub.OnGameWin.Add(this, &MonsterManager::OnGameWin);
    hub.OnGameLose.Add(this, &MonsterManager::OnGameLose);
    // The fresh record must come before InitBlueMonster, which fills it; the other way round, the
    // template and figures would be wiped.
    m_blueMonster = MonsterAlingementData(EAlignment::Blue);
    InitBlueMonster();
    m_redMonster = MonsterAlingementData(EAlignment::Red);
    InitRedMonster();
    BindEventMap(GetEventMap(), Object());
}

void MonsterManager::OnDestroy() {
    DetachEventMap(GetEventMap());
}

bool MonsterManager::CanCreateSoldier(EAlignment alignment) const {
    const MonsterAlingementData* data = DataOf(alignment);
    return data && data->CanCreateMonster();
}

int MonsterManager::GetNeedSoliderCount(EAlignment alignment) const {
    const MonsterAlingementData* data = DataOf(alignment);
    return data ? data->m_needSoldierCount : 0;
}

int MonsterManager::GetCurSoliderCount(EAlignment alignment) const {
    const MonsterAlingementData* data = DataOf(alignment);
    return data ? data->m_curSoldierCount : 0;
}

Ref<Soldier> MonsterManager::GetMonster(EAlignment alignment) const {
    const MonsterAlingementData* data = DataOf(alignment);
    // The instance outlives its monster's death, so its presence alone does not mean that a
    // monster is on the field.
    return data && IsLiving(data->m_monsterInstance) ? data->m_monsterInstance : nullptr;
}

void MonsterManager::InitBlueMonster() {
    SetMonster(EAlignment::Blue, Player().GetUsingMonsterID());
}

void MonsterManager::InitRedMonster() {
    // Below the limit red gets no template, so CanCreateMonster stays false for it however many
    // soldiers it makes. With a limit of 5, level 4 returns here and level 5 goes on.
    if (Player().m_levelMgr.LastSelectLevelID() <
        ExcelConstantHelper::GetIntData(EExcelConstantID::MONSTER_RED_CALL_LEVEL)) {
        return;
    }
    if (const UIShopItemData* entry = ChooseRedMonster()) {
        SetMonster(EAlignment::Red, entry->ShopItemID());
    }
}

EventMap MonsterManager::GetEventMap() {
    return {{EEventType::MonsterShop_Hide, {this, &MonsterManager::OnHideMonsterShop}}};
}

bool MonsterManager::OnHideMonsterShop(const EventPtr&) {
    InitBlueMonster();
    return false;
}

void MonsterManager::SetMonster(EAlignment alignment, int monsterID) {
    Debugger::Log("[pruv] MonsterManager.设置神兽：{0}  阵营：{1}", monsterID, alignment);
    MonsterAlingementData* data = DataOf(alignment);
    if (!data) {
        return;
    }
    if (const auto prefab = MonsterPrefabConfig::Instance()->TryGetMonsterPrefab(monsterID)) {
        data->m_monsterPrefab = prefab->GetComponent<Soldier>();
    }
    const ObjMonster* monster = Player().m_monsterMgr.GetMonsterData(monsterID);
    if (!monster || !monster->m_excelData) {
        return;
    }
    const MONSTER_DATA& row = *monster->m_excelData;
    // The two camps may need different numbers of soldiers for the same monster; health and attack
    // are shared.
    data->m_needSoldierCount =
        alignment == EAlignment::Red ? row.RED_NEED_SOLDIER : row.NEED_SOLDIER;
    data->m_monsterExcelData = &row;
    data->m_monsterHP = row.HP;
    data->m_monsterAttack = row.ATTACK;
}

void MonsterManager::OnSoldierCreated(EAlignment alignment) {
    MonsterAlingementData* data = DataOf(alignment);
    if (!data || data->m_hasMonsterCreated) {
        return;
    }
    data->OnCreateSoldier();
    // Tested right after the count went up, so the handler sees the exact moment at which the need
    // is met.
    if (alignment == EAlignment::Red && data->CanCreateMonster()) {
        CreateMonster(alignment);
    }
}

// Does not test the count itself: that is up to the caller, as OnSoldierCreated does. Without a
// hero there is no birth point and no routine starts.
void MonsterManager::CreateMonster(EAlignment alignment) {
    if (const Ref<Character> hero = DralmGameControl::Instance()->GetCharacter(alignment)) {
        StartRoutine(CreateMonsterInRandomPos(alignment, &hero->GetTransform()));
    }
}

Routine MonsterManager::CreateMonsterInRandomPos(EAlignment alignment, Ref<Transform> birthPoint) {
    co_await EndOfFrame();
    // Makes one attempt per frame until a spot fits. The hero's transform and the end of the
    // battle are tested again after each wait, as either may have changed meanwhile.
    while (birthPoint && !DralmGameControl::Instance()->IsGameOver()) {
        // The wish lies within 10 of the hero and the ground point within 10 of the wish, so the
        // monster can appear up to 20 away.
        const Vec3 wanted = birthPoint->Position() + Random().InsideUnitSphere() * SummonRadius;
        const auto position = Navigation::NearestPoint(wanted, SummonRadius);
        // Rocks and water shut in patches of ground, from which it would never join the fight.
        if (position && Navigation::FindPath(*position, birthPoint->Position()).complete) {
            CreateMonster(*DataOf(alignment), *position, birthPoint->Forward());
            co_return;
        }
        co_await EndOfFrame();
    }
}

Ref<Soldier> MonsterManager::MakeMonsterObject(const MonsterAlingementData& data,
                                               const Vec3& position) {
    const Ref<Soldier> monster = Instantiate(data.m_monsterPrefab, position, Quat(), &Object());
    // Subscribed here, where the instance is made, and not at each summon: a reused monster would
    // otherwise gather handlers and report one death several times.
    monster->OnSoldierDeath.Add(this, &MonsterManager::MonsterDeath);
    CommonHelper::SetTransfromLayer(&monster->GetTransform(), data.m_layer);
    for (const Ref<MeshRenderer>& renderer : monster->GetComponentsInChildren<MeshRenderer>()) {
        renderer->SetTeam(data.m_alignment == EAlignment::Blue ? m_blueColor : m_redColor);
    }
    return monster;
}

void MonsterManager::CreateMonster(MonsterAlingementData& data, const Vec3& position,
                                   const Vec3& forward) {
    // Only the first summon instantiates; later ones take the kept instance. Without a template
    // there is neither, and the summon ends below.
    if (data.m_monsterPrefab && !data.m_monsterInstance) {
        data.m_monsterInstance = MakeMonsterObject(data, position);
    }
    const Ref<Soldier> monster = data.m_monsterInstance;
    if (!monster) {
        return;
    }
    // All of this is set again at every summon, because a reused instance still has the health,
    // place and heading of its last life.
    monster->SetHP(data.m_monsterHP);
    monster->SetAttack(data.m_monsterAttack);
    monster->SetAlignment(data.m_alignment);
    monster->GetTransform().SetPosition(position);
    monster->GetTransform().SetForward(forward);
    monster->ResetState();
    monster->Active();

    Debugger::Log("[pruv] 阵营：{0}出现神兽！", data.m_alignment);
    // Recorded before the event is raised, so listeners already find the count at 0 and the
    // monster marked as created.
    data.OnCreateMonster();
    m_onMonsterCreate.Raise(monster);
    PlayShowEffect(*monster);
    DralmAudio::Instance()->PlayMonsterAppearAudio(AnyMonster);
}

void MonsterManager::PlayShowEffect(Soldier& monster) {
    if (!m_monsterShowEffect) {
        return;
    }
    const Ref<ParticleSystem> effect = FxManager::Instance()->CreateFxEffect(m_monsterShowEffect);
    effect->Object().SetParent(&monster.Object());
    // Relative to the new parent, so the effect sits on the monster and moves with it.
    effect->GetTransform().SetLocalPosition({});
    effect->Play();
    StartRoutine(DelayRecycleEffect(effect));
}

Routine MonsterManager::DelayRecycleEffect(Ref<ParticleSystem> effect) {
    co_await WaitSeconds(effect->Duration());
    effect->Stop();
    // Moved back under FxManager before it is recycled; otherwise it would remain a child of the
    // monster.
    effect->Object().SetParent(&FxManager::Instance()->Object());
    FxManager::Instance()->RecycleFxEffect(effect);
}

void MonsterManager::MonsterDeath(Ref<Soldier> monster) {
    if (MonsterAlingementData* data = DataOf(monster->Alignment())) {
        // Lets OnSoldierCreated count again. The instance is only deactivated, not dropped, so
        // that the next summon can reuse it.
        data->m_hasMonsterCreated = false;
        monster->Deactive();
    }
    DralmAudio::Instance()->PlayMonsterDeathAudio(AnyMonster);
    m_onMonsterDeath.Raise(monster);
}

void MonsterManager::OnGameWin() {
    EndBattle(m_blueMonster, m_redMonster);
}

void MonsterManager::OnGameLose() {
    EndBattle(m_redMonster, m_blueMonster);
}

void MonsterManager::EndBattle(MonsterAlingementData& winner, MonsterAlingementData& loser) {
    // A camp that has not summoned yet has no instance to tell.
    if (winner.m_monsterInstance) {
        winner.m_monsterInstance->OnGameWin();
    }
    if (loser.m_monsterInstance) {
        loser.m_monsterInstance->OnGameLose();
    }
}

MonsterAlingementData* MonsterManager::DataOf(EAlignment alignment) {
    // The cast only takes off the const that as_const put on, so both overloads share one switch.
    return const_cast<MonsterAlingementData*>(std::as_const(*this).DataOf(alignment));
}

const MonsterAlingementData* MonsterManager::DataOf(EAlignment alignment) const {
    switch (alignment) {
    case EAlignment::Blue:
        return &m_blueMonster;
    case EAlignment::Red:
        return &m_redMonster;
    default:
        return nullptr;
    }
}

}  // namespace dralm
