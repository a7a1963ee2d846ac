/*
 * Starts waves of stones while the battle runs, a pause apart, until the number of stones on the
 * field reaches the ceiling. OnFrame starts a wave as a routine, which places its stones one after
 * another, trying random spots until one fits. A collected stone leaves the list and so frees a
 * place. StoneController switches its managers on at the start of a game and off at a win or a
 * loss.
 */
#include "battle/stones/StoneManager.h"

#include <algorithm>

#include "battle/hub/DralmGameControl.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace dralm {

DRALM_COMPONENT(StoneManager);
DRALM_COMPONENT(StoneController);

namespace {
constexpr float LongestDrop = 100;
}

void StoneCreatePrecent::Describe(Fields& fields) {
    fields("m_prefab", m_prefab);
    fields("m_precent", m_precent);
}

void StoneManager::Describe(Fields& fields) {
    fields("m_fieldRoot", m_fieldRoot);
    fields("m_polygonArea", m_polygonArea);
    fields("m_filedPrefabs", m_filedPrefabs);
    fields("m_interval", m_interval);
    fields("m_minCreateCount", m_minCreateCount);
    fields("m_maxCreateCount", m_maxCreateCount);
    fields("m_maxStoneCount", m_maxStoneCount);
}

void StoneManager::StopCreateResources() {
    m_startCreate = false;
    // The flag only holds back new waves; running ones have to be ended here.
    StopAllRoutines();
}

void StoneManager::OnFirstRun() {
    // The binary search in SpawnResourceField needs ascending bounds.
    std::ranges::stable_sort(m_filedPrefabs, {}, &StoneCreatePrecent::m_precent);
}

void StoneManager::OnFrame() {
    if (m_startCreate && CanCreate()) {
        CreateResourceFields();
    }
}

bool StoneManager::CanCreate() {
    // Time counts only during the pause. Once that is over the flag stays down while the field is
    // full, so a wave can start as soon as a stone is collected.
    if (m_isCD) {
        m_timer += Time::Delta();
        if (m_timer < m_interval) {
            return false;
        }
        m_isCD = false;
        m_timer = 0;
    }
    return !IsFull();
}

void StoneManager::CreateResourceFields() {
    StartRoutine(Wave(Random().Range(m_minCreateCount, m_maxCreateCount)));
    m_isCD = true;
}

Routine StoneManager::Wave(int count) {
    for (int i = 0; i < count && !IsFull(); ++i) {
        auto spawn = SpawnResourceField();
        co_await spawn;
        co_await NextPhysicsStep();
    }
}

Routine StoneManager::SpawnResourceField() {
    // Picks the first bound above the drawn number. With bounds 0.3 and 0.8, a draw of 0.5 takes
    // the second stone, and 0.9 finds none, so nothing is placed.
    const auto chosen = std::ranges::upper_bound(m_filedPrefabs, Random().Value(), {},
                                                 &StoneCreatePrecent::m_precent);
    const Ref<Stone> prefab = chosen == m_filedPrefabs.end() ? nullptr : chosen->m_prefab;
    // Another wave may reach the ceiling while this one still looks for a free spot.
    while (prefab && !IsFull() && !TryToPlace(prefab)) {
        co_await NextPhysicsStep();
    }
}

bool StoneManager::TryToPlace(Ref<Stone> prefab) {
    // Drops a sphere of the stone's size; what it meets first must be ground, so a spot covered by
    // something else is refused.
    const auto hit = Physics::SphereCast(m_polygonArea->GetRandomPosInPolygon(), prefab->m_radius,
                                         -Axis::Up, LongestDrop);
    if (!hit || hit->collider->Object().Tag() != "Ground") {
        return false;
    }
    const Quat turn = FromAngleAxis(90.0f * static_cast<float>(Random().Range(0, 4)), Axis::Up);
    const Ref<Stone> stone = Instantiate(prefab, hit->point, turn, &m_fieldRoot->Object());
    stone->m_onCollected = {this, &StoneManager::OnStoneCollected};
    m_createdStone.push_back(stone);
    return true;
}

void StoneController::OnFirstRun() {
    const Ref<DralmGameControl> hub = DralmGameControl::Instance();
    hub->OnGameStart.Add(this, &StoneController::OnGameStart);
    hub->OnGameWin.Add(this, &StoneController::OnGameOver);
    hub->OnGameLose.Add(this, &StoneController::OnGameOver);
}

void StoneController::OnGameStart() {
    for (const Ref<StoneManager>& manager : m_stoneMgrs) {
        manager->StartCreateResources();
    }
}

void StoneController::OnGameOver() {
    for (const Ref<StoneManager>& manager : m_stoneMgrs) {
        manager->StopCreateResources();
    }
}

}  // namespace dralm
