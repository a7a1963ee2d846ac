/*
 * Ties the red hero to its state machine and its navigation agent. The first run takes the speed
 * from the level table and builds the machine; the hub's start event then sends it collecting, and
 * a win or a loss sends it back to idle. The states call back into this class to walk, to stop and
 * to learn how far to search.
 */
#include "battle/heroes/NPCBehavior.h"

#include <algorithm>

#include "battle/heroes/NPCStates.h"
#include "battle/hub/DralmGameControl.h"
#include "engine/navigation/NavAgent.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"

namespace dralm {

DRALM_COMPONENT(NPCBehavior);

void CollectRadiusData::Describe(Fields& fields) {
    fields("m_hp", m_hp);
    fields("m_searchRadius", m_searchRadius);
}

// Defined here, where NPCStateMachine is a complete type, as the unique_ptr needs that to destroy
// it.
NPCBehavior::NPCBehavior() = default;
NPCBehavior::~NPCBehavior() = default;

void NPCBehavior::Describe(Fields& fields) {
    fields("m_moveSpeed", m_moveSpeed);
    fields("m_enemyLayer", m_enemyLayer);
    fields("m_minCollectCount", m_minCollectCount);
    fields("m_maxCollectCount", m_maxCollectCount);
    fields("m_seachRadiusDatas", m_seachRadiusDatas);
}

void NPCBehavior::OnCreate() {
    // StoneSearchRadius stops at the first limit above the hero's life, so it relies on this
    // ascending order.
    std::ranges::stable_sort(m_seachRadiusDatas, {}, &CollectRadiusData::m_hp);
    m_npcCharacter = GetComponent<Character>();
    m_naviAgent = GetComponent<NavAgent>();
}

void NPCBehavior::OnFirstRun() {
    const Ref<DralmGameControl> hub = DralmGameControl::Instance();
    hub->OnGameStart.Add(this, &NPCBehavior::OnGameStart);
    hub->OnGameWin.Add(this, &NPCBehavior::OnGameOver);
    hub->OnGameLose.Add(this, &NPCBehavior::OnGameOver);
    if (const auto* level = DICT_LEVEL::Para().Find(Player().m_levelMgr.LastSelectLevelID())) {
        m_moveSpeed = level->NPC_SPEED;
    }
    InitStates();
}

void NPCBehavior::InitStates() {
    m_states = std::make_unique<NPCStateMachine>(*this);
}

const NPCStateData& NPCBehavior::StateData() const {
    return m_states->m_npcStateData;
}

void NPCBehavior::OnFrame() {
    if (m_npcCharacter->IsGamePlaying()) {
        m_states->m_npcStateMgr.Update();
    }
}

void NPCBehavior::OnGameStart() {
    m_states->m_npcStateMgr.ChangeState(&m_states->m_npcToCollect);
}

void NPCBehavior::OnGameOver() {
    m_states->m_npcStateMgr.ChangeState(&m_states->m_npcIdle);
}

// With limits 30 and 100 and radii 10 and 20, a life of 25 gives 10 and a life of 30 gives 20, as
// a limit must be greater than the life. Above the last limit the last radius holds; an empty list
// gives 0.
float NPCBehavior::StoneSearchRadius() const {
    float radius = 0;
    for (const CollectRadiusData& data : m_seachRadiusDatas) {
        radius = data.m_searchRadius;
        if (static_cast<float>(data.m_hp) > m_npcCharacter->m_health.HP()) {
            break;
        }
    }
    return radius;
}

void NPCBehavior::StartNavigation() {
    if (m_naviAgent) {
        m_naviAgent->SetEnabled(true);
        m_naviAgent->SetSpeed(m_moveSpeed);
    }
    m_npcCharacter->PlayMoveAnim();
}

// Ignored while the agent is off, so StartNavigation has to come first.
void NPCBehavior::SetNaviDestination(const Vec3& position) {
    if (m_naviAgent && m_naviAgent->IsEnabled()) {
        m_naviAgent->SetDestination(position);
    }
}

void NPCBehavior::StopNavigation() {
    if (m_naviAgent) {
        m_naviAgent->SetEnabled(false);
    }
    m_npcCharacter->StopMoveAnim();
}

}  // namespace dralm
