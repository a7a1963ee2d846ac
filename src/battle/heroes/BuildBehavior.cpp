/*
 * Lets a hero pay stones into a camp. OnUpdated finds a camp in range on one frame and can start
 * the pay animation on a later one. The impact event then starts BuildCoroutine, which moves the
 * stones and frees the hero, after which the search begins anew. With 12 stones and a price of 5
 * the hero pays twice and keeps 2.
 */
#include "battle/heroes/BuildBehavior.h"

#include "battle/buildings/CampPad.h"
#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/CollectBehavior.h"
#include "engine/audio/AudioSource.h"

namespace dralm {

DRALM_COMPONENT(BuildBehavior);

void BuildBehavior::Describe(Fields& fields) {
    fields("m_checkBuildPoint", m_checkBuildPoint);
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
    } else if (m_character->HasStoneCount(m_targetCamp->m_soldierPrice) && !m_isBuilding &&
               !IsCollectPending()) {
        StartRoutine(PlayBuildAnim());
    }
}

void BuildBehavior::Cancel() {
    m_isBuilding = false;
    m_targetCamp = nullptr;
    // Without this, a routine still waiting for its physics step could put a dead hero back into
    // the Normal state.
    StopAllRoutines();
}

void BuildBehavior::SearchBuilding() {
    // The list is fetched once, on the first search, and reused from then on.
    if (!m_searchCamps) {
        m_searchCamps = MilitaryCamp::OpenTo(m_character->Alignment());
    }
    for (const Ref<MilitaryCamp>& camp : *m_searchCamps) {
        if (camp->m_building->IsAlive() && IsCampInRange(camp)) {
            m_targetCamp = camp;
            return;
        }
    }
}

bool BuildBehavior::IsCampInRange(Ref<MilitaryCamp> camp) const {
    if (!camp || !m_checkBuildPoint) {
        return false;
    }
    // The hero pays from where its feet stand, whichever way it faces, and only on the ground that
    // the camp draws for it.
    const Ref<CampPad> pad = camp->GetComponent<CampPad>();
    return pad && pad->Holds(m_checkBuildPoint->Position());
}

bool BuildBehavior::IsCollectPending() const {
    const Ref<CollectBehavior> collect = GetComponent<CollectBehavior>();
    return collect && collect->IsCollecting();
}

Routine BuildBehavior::PlayBuildAnim() {
    // The previous pay animation may still be playing. Nothing has been changed yet, so OnUpdated
    // simply tries again on a later frame.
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
        // Cleared first, so a second impact event cannot pay twice. The hero's state is still
        // Build, which holds OnUpdated back until the coroutine ends.
        m_isBuilding = false;
        StartRoutine(BuildCoroutine());
    }
}

Routine BuildBehavior::BuildCoroutine() {
    // Range and stones are checked again at the moment of paying. ReduceStone stands last because
    // it takes the stones, which must not happen when the camp is gone or out of range.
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
