#include "battle/heroes/BuildBehavior.h"

#include <algorithm>

#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/CollectBehavior.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"

namespace dralm {

DRALM_COMPONENT(BuildBehavior);

void BuildBehavior::Describe(Fields& fields) {
    fields("m_checkBuildPoint", m_checkBuildPoint);
    fields("m_checkBuildSize", m_checkBuildSize);
    fields("m_checkLayer", m_checkLayer);
    fields("m_buildSpeed", m_buildSpeed);
    fields("m_paySound", m_paySound);
}

void BuildBehavior::OnFirstRun() {
    ListenForImpact({this, &BuildBehavior::OnBuildAnimDone});
    SetBuildSpeed(m_buildSpeed);
}

void BuildBehavior::SetBuildSpeed(float speed) {
    m_buildSpeed = speed;
    SetAnimFloat("BuildSpeed", speed);
}

void BuildBehavior::OnUpdated() {
    if (!m_character->IsFree()) {
        return;
    }
    if (!m_targetCamp) {
        SearchBuilding();
    } else if (!IsCampInRange(m_targetCamp)) {
        m_targetCamp = nullptr;
    } else if (!m_character->HasStoneCount(m_targetCamp->m_soldierPrice)) {
        // A camp that asks for more than the hero carries must not hold it from a neighbour
        // whose price it has.
        if (!m_isBuilding) {
            SearchBuilding();
        }
    } else if (!m_isBuilding && !IsCollectPending()) {
        StartRoutine(PlayBuildAnim());
    }
}

void BuildBehavior::Cancel() {
    m_isBuilding = false;
    m_targetCamp = nullptr;
    StopAllRoutines();
}

void BuildBehavior::SearchBuilding() {
    if (!m_searchCamps) {
        m_searchCamps = MilitaryCamp::OpenTo(m_character->Alignment());
    }
    // The first camp in reach, unless a later one in reach asks for no more than is carried.
    m_targetCamp = nullptr;
    for (const Ref<MilitaryCamp>& camp : *m_searchCamps) {
        if (camp->m_building->IsAlive() && IsCampInRange(camp)) {
            if (m_character->HasStoneCount(camp->m_soldierPrice)) {
                m_targetCamp = camp;
                return;
            }
            m_targetCamp = m_targetCamp ? m_targetCamp : camp;
        }
    }
}

bool BuildBehavior::IsCampInRange(Ref<MilitaryCamp> camp) const {
    if (!camp || !m_checkBuildPoint) {
        return false;
    }
    const auto colliders =
        Physics::OverlapBox(m_checkBuildPoint->Position(), m_checkBuildSize * 0.5f,
                            m_checkBuildPoint->Rotation(), m_checkLayer, Triggers::Include);
    return std::ranges::any_of(colliders, [&](const Ref<Collider>& collider) {
        return &collider->Object() == &camp->Object() && collider->Object().Tag() == "Building";
    });
}

bool BuildBehavior::IsCollectPending() const {
    const Ref<CollectBehavior> collect = GetComponent<CollectBehavior>();
    return collect && collect->IsCollecting();
}

Routine BuildBehavior::PlayBuildAnim() {
    if (CheckCurrentAnimatorState("Build")) {
        co_return;
    }
    m_isBuilding = true;
    m_character->ChangeState(ECharacterState::Build);
    co_await NextPhysicsStep();
    PlayTriggerAnim("Build");
}

void BuildBehavior::OnBuildAnimDone() {
    if (m_isBuilding) {
        m_isBuilding = false;
        StartRoutine(BuildCoroutine());
    }
}

Routine BuildBehavior::BuildCoroutine() {
    if (IsCampInRange(m_targetCamp) && m_character->ReduceStone(m_targetCamp->m_soldierPrice)) {
        m_targetCamp->AddStone(m_targetCamp->m_soldierPrice);
        if (m_paySound) {
            m_paySound->Play();
        }
    }
    m_targetCamp = nullptr;
    co_await NextPhysicsStep();
    m_character->ChangeState(ECharacterState::Normal);
}

}  // namespace dralm
