/*
 * Lets a working building shoot at one enemy at a time. A target is kept while it lives and stays
 * in range, and dropped otherwise. A frame without a target is spent on the search, so the first
 * shot comes in a later frame, once the attack is ready.
 */
#include "battle/buildings/ArrowTower.h"

#include <stdexcept>

#include "battle/hub/DralmCommon.h"
#include "battle/soldiers/SoldierAttack.h"

namespace dralm {

DRALM_COMPONENT(ArrowTower);

void ArrowTower::Describe(Fields& fields) {
    fields("m_building", m_building);
    fields("m_attack", m_attack);
    fields("m_soldierModel", m_soldierModel);
}

void ArrowTower::Validate() {
    // OnFrame and SearchEnemy use the attack and its data without a test of their own.
    if (!m_attack || !m_attack->m_attackData) {
        throw std::runtime_error("a tower needs an attack with attack data");
    }
}

void ArrowTower::OnCreate() {
    if (!m_building) {
        m_building = GetComponent<BuildingBase>();
    }
    if (m_attack) {
        m_attack->SetOwner(m_building);
    }
}

void ArrowTower::OnFrame() {
    if (!m_building || !m_building->IsWorking()) {
        return;
    }
    if (!HasTarget()) {
        SearchEnemy();
    } else if (m_attack->GetAttackState() == TimedAction::Ready) {
        m_attack->Execute(m_attackTarget);
    }
}

bool ArrowTower::HasTarget() {
    if (IsLiving(m_attackTarget) && m_attack->CheckTargetInAttackRange(m_attackTarget)) {
        return true;
    }
    m_attackTarget = nullptr;
    return false;
}

void ArrowTower::SearchEnemy() {
    const Vec3 position = GetTransform().Position();
    // The search has the attack's own range, so it offers no target that the tower could not
    // reach.
    m_attackTarget = DralmCommon::SearchTarget(EnemyOf(m_building->Alignment()), position,
                                               m_attack->m_attackData->m_attackRange, false);
    if (m_attackTarget && m_soldierModel) {
        // The factor drops the height, so the model turns without tilting: an offset of (3, -5, 4)
        // becomes (3, 0, 4).
        m_soldierModel->SetForward((m_attackTarget->Position() - position) * Vec3(1, 0, 1));
    }
}

}  // namespace dralm
