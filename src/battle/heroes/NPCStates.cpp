/*
 * Decides where the red hero walks. Once started, it goes from stone to stone until it carries the
 * drawn amount, then to camps it can pay until it can pay none, and then collects again. The
 * states share NPCStateData, which picks the targets and answers the conditions, while WalkTo
 * turns a target into navigation. Arrival clears the target, so the next update chooses afresh.
 */
#include "battle/heroes/NPCStates.h"

#include <algorithm>

#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/NPCBehavior.h"
#include "battle/stones/Stone.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "frame/log/Debugger.h"

namespace dralm {

namespace {

constexpr float ArrivalDistance = 0.5f;
constexpr float TurnSeconds = 0.1f;

/// 0 when no camp is left.
int LowestPrice() {
    const auto camps = MilitaryCamp::OpenTo(EAlignment::Red);
    const auto price = [](const Ref<MilitaryCamp>& camp) { return camp->m_soldierPrice; };
    return camps.empty() ? 0 : price(std::ranges::min(camps, {}, price));
}

}  // namespace

void NPCStateData::SetNeedCollectStoneCount() {
    m_needCollectStoneCount = Random().Range(m_npc.m_minCollectCount, m_npc.m_maxCollectCount);
    // Raises the draw to the cheapest price: a draw of 7 with the cheapest camp at 12 becomes 12.
    // With only 7 stones the hero would turn to building and at once count as out of stones. A
    // draw of 0 stays 0.
    if (m_needCollectStoneCount > 0) {
        m_needCollectStoneCount = std::max(m_needCollectStoneCount, LowestPrice());
    }
    Debugger::Log("[pruv] NPC需要收集{0}个资源", m_needCollectStoneCount);
}

bool NPCStateData::IsStoneEnough() const {
    // A need of 0 counts as not enough, so the hero goes on collecting.
    return m_needCollectStoneCount > 0 &&
           m_npc.m_npcCharacter->HasStoneCount(m_needCollectStoneCount);
}

bool NPCStateData::IsOutOfStones() const {
    // LowestPrice is 0 when no camp is left; asking for at least 1 still sends an empty-handed
    // hero back to collecting.
    return !m_npc.m_npcCharacter->HasStoneCount(std::max(1, LowestPrice()));
}

void NPCStateData::FindMilitaryCampAsTarget() {
    std::vector<Ref<MilitaryCamp>> camps = MilitaryCamp::OpenTo(EAlignment::Red);
    std::erase_if(camps, [this](const Ref<MilitaryCamp>& camp) {
        return !m_npc.m_npcCharacter->HasStoneCount(camp->m_soldierPrice);
    });
    m_buildingTarget =
        camps.empty() ? nullptr : camps[Random().Range(0, static_cast<int>(camps.size()))];
}

// Asked again on each update, since the camp may fall or the stones be spent on the way.
bool NPCStateData::HasPayableTarget() const {
    return m_buildingTarget && m_buildingTarget->m_building->IsAlive() &&
           m_npc.m_npcCharacter->HasStoneCount(m_buildingTarget->m_soldierPrice);
}

bool NPCStateData::SearchStoneFrom(const Vec3& position, float radius) {
    // A stone once chosen is kept until it is used up, even if the radius has shrunk since.
    if (!m_collectStone || m_collectStone->IsUsedUp()) {
        const auto stones = Stone::FindAround(position, radius, LayerMask::Of({"Resources"}));
        m_collectStone = stones.empty() ? nullptr : stones.front();
    }
    return static_cast<bool>(m_collectStone);
}

bool NPCStateData::SearchEnemyFrom(const Vec3& position, float radius) {
    if (IsLiving(m_attackTarget)) {
        return true;
    }
    for (const auto& collider : Physics::OverlapSphere(position, radius, m_npc.m_enemyLayer)) {
        m_attackTarget = collider->GetComponentInParents<IUnit>();
        if (IsLiving(m_attackTarget) && m_attackTarget->Alignment() == EAlignment::Blue) {
            return true;
        }
    }
    // The loop stores each candidate before judging it, so the last rejected one must be cleared.
    m_attackTarget = nullptr;
    return false;
}

bool NPCStateBase::WalkTo(const Component* goal) {
    NPCBehavior& npc = m_stateData.m_npc;
    if (!goal || !npc.m_npcCharacter->IsFree()) {
        npc.StopNavigation();
        return false;
    }
    const Vec3 way = goal->GetTransform().Position() - npc.m_npcCharacter->Position();
    if (glm::length(way) >= ArrivalDistance) {
        npc.StartNavigation();
        // Sent again on every update of the walk, after StartNavigation has enabled the agent.
        npc.SetNaviDestination(goal->GetTransform().Position());
        return false;
    }
    npc.StopNavigation();
    // Height is left out of the direction so that the hero stays upright, although it counts in
    // the distance above.
    Tween::Rotate(&npc.GetTransform(), LookRotation({way.x, 0, way.z}), TurnSeconds).Play();
    return true;
}

void NPCState_Idle::EnterStateInherit() {
    m_stateData.m_curState = ENPCState::Idle;
    m_stateData.m_npc.StopNavigation();
}

void NPCState_ToCollect::EnterStateInherit() {
    m_stateData.m_curState = ENPCState::ToCollect;
    m_stateData.SetNeedCollectStoneCount();
}

void NPCState_ToCollect::UpdateInherit() {
    const NPCBehavior& npc = m_stateData.m_npc;
    m_stateData.SearchStoneFrom(npc.m_npcCharacter->Position(), npc.StoneSearchRadius());
    if (WalkTo(m_stateData.m_collectStone.Get())) {
        m_stateData.m_collectStone = nullptr;
    }
}

void NPState_ToBuild::EnterStateInherit() {
    m_stateData.m_curState = ENPCState::ToBuild;
}

void NPState_ToBuild::UpdateInherit() {
    if (!m_stateData.HasPayableTarget()) {
        m_stateData.FindMilitaryCampAsTarget();
    }
    if (WalkTo(m_stateData.m_buildingTarget.Get())) {
        m_stateData.m_buildingTarget = nullptr;
    }
}

void NPState_ToBuild::ExitStateInherit() {
    m_stateData.m_buildingTarget = nullptr;
}

NPCStateMachine::NPCStateMachine(NPCBehavior& npc) : m_npcStateData(npc) {
    m_npcToCollect.SetConditions({{&m_canBuild, &m_npcToBuild}});
    m_npcToBuild.SetConditions({{&m_noStone, &m_npcToCollect}});
    // Idle has no conditions, so the machine leaves it only when NPCBehavior changes the state.
    m_npcStateMgr.StartState(&m_npcIdle);
}

}  // namespace dralm
