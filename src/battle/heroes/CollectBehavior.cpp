/*
 * Runs collecting as a cycle paced by an animation. A frame update starts it when the hero is free
 * and a stone is in reach, the impact callback takes the stones, and one physics step later the
 * hero is Normal again. m_isCollecting is set from the start to the impact, which blocks a second
 * start and lets Cancel turn a late impact into nothing.
 */
#include "battle/heroes/CollectBehavior.h"

#include "battle/hub/DralmGameControl.h"
#include "battle/stones/Stone.h"

namespace dralm {

DRALM_COMPONENT(CollectBehavior);

void CollectBehavior::Describe(Fields& fields) {
    fields("m_checkCenter", m_checkCenter);
    fields("m_checkRadius", m_checkRadius);
    fields("m_checkLayer", m_checkLayer);
    fields("m_collectSpeed", m_collectSpeed);
}

void CollectBehavior::OnFirstRun() {
    ListenForImpact({this, &CollectBehavior::OnCollectAnimDone});
    SetCollectSpeed(m_collectSpeed);
}

void CollectBehavior::SetCollectSpeed(float speed) {
    m_collectSpeed = speed;
    SetAnimFloat("CollectSpeed", speed);
}

void CollectBehavior::OnUpdated() {
    if (m_character->IsFree() && !m_isCollecting && !SearchResource().empty()) {
        StartRoutine(PlayCollectAnim());
    }
}

void CollectBehavior::Cancel() {
    m_isCollecting = false;
    StopAllRoutines();
}

std::vector<Ref<Stone>> CollectBehavior::SearchResource() const {
    if (!m_checkCenter) {
        return {};
    }
    return Stone::FindAround(m_checkCenter->Position(), m_checkRadius, m_checkLayer);
}

Routine CollectBehavior::PlayCollectAnim() {
    // Leaves before the flag is set, so while the old animation is still running a later frame can
    // simply try again.
    if (CheckCurrentAnimatorState("Collect")) {
        co_return;
    }
    m_isCollecting = true;
    co_await EndOfFrame();
    PlayTriggerAnim("Collect");
    m_character->ChangeState(ECharacterState::Collect);
}

void CollectBehavior::OnCollectAnimDone() {
    if (m_isCollecting) {
        m_isCollecting = false;
        StartRoutine(OnCollectResource_Coroutine());
    }
}

Routine CollectBehavior::OnCollectResource_Coroutine() {
    CollectResource();
    co_await NextPhysicsStep();
    m_character->ChangeState(ECharacterState::Normal);
}

void CollectBehavior::CollectResource() {
    // Searches anew, because the stones seen at the start may be gone by the impact. With none
    // left, the hub gets no report.
    const std::vector<Ref<Stone>> stones = SearchResource();
    if (stones.empty()) {
        return;
    }
    int count = 0;
    for (const Ref<Stone>& stone : stones) {
        count += stone->OnCollected();
        m_character->AddStone(*stone);
    }
    DralmGameControl::Instance()->CollectStone(m_character, count);
}

}  // namespace dralm
