/*
 * Turns one attack into a sweep over the enemy camp. CreateEffect gathers the enemy character,
 * monster, soldiers and, if enabled, buildings, and passes each through CheckAttackTarget, which
 * damages those that pass the cone test. The remembered target plays no part in who is hit; it is
 * only cleared at the end.
 */
#include "battle/soldiers/SoldierAttack_Range.h"

#include "battle/buildings/BuildingController.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmAudio.h"
#include "battle/hub/DralmCommon.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/soldiers/SoldierController.h"

namespace dralm {

DRALM_COMPONENT(SoldierAttack_Range);

void SoldierAttack_Range::Describe(Fields& fields) {
    SoldierAttack::Describe(fields);
    fields("m_center", m_center);
    fields("m_angle", m_angle);
    fields("m_attackBuilding", m_attackBuilding);
}

void SoldierAttack_Range::OnFirstRun() {
    // The owner arrives through SetOwner, not with the component itself. While m_center stays
    // empty, the cone test fails for everyone.
    if (!m_center && m_owner) {
        m_center = &m_owner->GetTransform();
    }
}

bool SoldierAttack_Range::CheckTargetInAttackRange(Ref<UnitMono> target) const {
    if (!m_center || !m_attackData) {
        return false;
    }
    const Vec3 apex = m_center->Position();
    // The opening is halved because the angle is measured from the forward axis: with m_angle at
    // 15, a target 7 degrees off can be hit and one 8 degrees off cannot.
    return DralmCommon::IsTargetInAttackRange(target, apex, m_attackData->m_attackRange) &&
           AngleBetween(target->Position() - apex, m_center->Forward()) <= m_angle / 2;
}

void SoldierAttack_Range::CreateEffect() {
    const EAlignment enemy = EnemyOf(m_owner->Alignment());
    AttackCharacter(enemy);
    AttackMonster(enemy);
    AttackSoldiers(enemy);
    if (m_attackBuilding) {
        AttackBuildings(enemy);
    }
    const Ref<Soldier> soldier = m_owner.As<Soldier>();
    if (soldier && soldier->m_soldierType == ESoldierType::Monster) {
        DralmAudio::Instance()->PlayMonsterAttackAudio(0, m_owner->Position());
    }
    m_target = {};
}

void SoldierAttack_Range::CheckAttackTarget(Ref<UnitMono> target) {
    if (CheckTargetInAttackRange(target)) {
        MakeDamage(*target);
    }
}

void SoldierAttack_Range::AttackCharacter(EAlignment enemy) {
    CheckAttackTarget(DralmCommon::SearchCharacter(enemy));
}

void SoldierAttack_Range::AttackMonster(EAlignment enemy) {
    CheckAttackTarget(DralmCommon::SearchMonster(enemy));
}

void SoldierAttack_Range::AttackSoldiers(EAlignment enemy) {
    // Null when the enemy camp has no manager, and then there is nobody to hit.
    if (const auto* living = SoldierController::Instance()->GetSoldiers(enemy)) {
        // A copy, because those who die leave the list.
        for (const Ref<Soldier>& soldier : std::vector(*living)) {
            CheckAttackTarget(soldier);
        }
    }
}

void SoldierAttack_Range::AttackBuildings(EAlignment enemy) {
    if (const Ref<BuildingController> buildings = DralmGameControl::Instance()->m_buildingCtrl) {
        for (const auto& building : buildings->GetBuildings(enemy, EBulidngType::None)) {
            CheckAttackTarget(building);
        }
    }
}

}  // namespace dralm
