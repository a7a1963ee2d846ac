/*
 * Takes a building from standing to razed. On creation it looks for its animator and enters itself
 * with a manager found above it. Damage passes through the health and is reported to the hub by
 * camp, and a blow that leaves the building dead runs straight into the collapse. Hit effects are
 * a separate path: a caller gives the attacker's position, and the effect is placed on the
 * collider's bounds.
 */
#include "battle/buildings/BuildingBase.h"

#include "battle/buildings/BuildingManager.h"
#include "battle/hub/DralmGameControl.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/DestroyAfter.h"
#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(BuildingBase);

namespace {

/// Plays a copy that does not hang on the building, which may be about to be hidden.
void PlayOnce(Ref<ParticleSystem> effect, const Vec3& position, const Quat& rotation) {
    if (effect) {
        const Ref<ParticleSystem> copy = Instantiate(effect, position, rotation);
        copy->Play();
        // The copy has no owner, so it is given its own end here; otherwise one would stay in the
        // scene for each hit.
        DestroyAfter(&copy->Object(), copy->Duration());
    }
}

}  // namespace

void BuildingBase::Describe(Fields& fields) {
    UnitMono::Describe(fields);
    fields("m_buildingType", m_buildingType);
    fields("m_damagePs", m_damagePs);
    fields("m_destroyPs", m_destroyPs);
}

void BuildingBase::OnCreate() {
    UnitMono::OnCreate();
    m_animator = GetComponentInChildren<Animator>();
    if (const Ref<BuildingManager> manager = GetComponentInParents<BuildingManager>()) {
        manager->RegisterBuilding(this);
    }
}

void BuildingBase::TakeDamage(float damage) {
    const float before = m_health.HP();
    if (!m_health.TakeDamage(damage)) {
        return;
    }
    // Reports the health actually lost and not the damage asked for: a drop from 30 to 10 reports
    // 20.
    DralmGameControl::Instance()->BuildingDamaged(m_alignment, before - m_health.HP());
    if (!IsAlive()) {
        Collapse();
    }
}

void BuildingBase::Collapse() {
    Debugger::Log("[pruv] 建筑被破坏！建筑类型：{0} 阵营：{1} 名称：{2}", m_buildingType,
                  m_alignment, Object().Name());
    PlayOnce(m_destroyPs, Position(), {});
    // Listeners run while the health is already empty but the object is not yet hidden; a manager
    // that looks for survivors no longer finds this one.
    m_onDestroyed.Raise(this);
    Object().SetActive(false);
}

void BuildingBase::ShowHitFrom(const Vec3& attackerPosition) {
    if (const Ref<Collider> collider = GetComponentInChildren<Collider>()) {
        const Vec3 point = collider->ClosestPointOnBounds(attackerPosition);
        PlayDamageEffect(point, attackerPosition - point);
    }
}

void BuildingBase::PlayDamageEffect(const Vec3& position, const Vec3& normal) {
    // The quarter turn acts first and lays the effect's up axis along forward, which LookRotation
    // then points along the normal.
    const Quat upToForward = FromAngleAxis(90, Axis::Right);
    PlayOnce(m_damagePs, position, LookRotation(normal) * upToForward);
}

void BuildingBase::PlayAnim(const char* state) const {
    if (m_animator) {
        m_animator->Play(state);
    }
}

}  // namespace dralm
