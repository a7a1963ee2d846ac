/*
 * Flies a projectile at one target and deals its damage on contact. SetData gives the target and
 * the damage, and OnFrame moves nothing until StartFly is called. Moving never hits by itself: the
 * trigger found in OnCreate reports colliders to OnArrowTriggerEnter, which passes over all but
 * those of the living target. If the target dies first, the arrow vanishes without effect.
 */
#include "battle/buildings/Arrow.h"

#include "battle/buildings/BuildingBase.h"
#include "battle/contacts/TriggerCallBack.h"
#include "battle/heroes/Character.h"
#include "battle/soldiers/Soldier.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "frame/audio/AudioManager.h"
#include "frame/log/Debugger.h"

namespace dralm {

DRALM_COMPONENT(Arrow);

void Arrow::Describe(Fields& fields) {
    fields("m_flySpeed", m_flySpeed);
    fields("m_hitSound", m_hitSound);
}

void Arrow::SetData(Ref<UnitMono> owner, Ref<UnitMono> target, float damage) {
    m_owner = owner;
    m_target = Quarry(target);
    m_damage = damage;
}

void Arrow::OnCreate() {
    m_trigger = GetComponentInChildren<TriggerCallBack>();
    // An arrow without a trigger still flies, but can hit nothing.
    if (m_trigger) {
        m_trigger->m_onTriggerEnter.Add(this, &Arrow::OnArrowTriggerEnter);
    }
}

void Arrow::OnFrame() {
    if (!m_isFlying) {
        return;
    }
    if (!m_target.IsAlive()) {
        Vanish();
        return;
    }
    Transform& transform = GetTransform();
    const Vec3 aim = m_target.Unit()->AttackPoint()->Position();
    // On the aim itself there is no direction to look in, so within 0.01 the arrow rests and
    // leaves the hit to the trigger.
    if (glm::distance(transform.Position(), aim) > 0.01f) {
        transform.LookAt(aim);
        // At a speed of 20 and a frame of 0.02 seconds the step is 0.4.
        transform.SetPosition(MoveTowards(transform.Position(), aim, m_flySpeed * Time::Delta()));
    }
}

void Arrow::OnArrowTriggerEnter(Collider& other) {
    const Ref<UnitMono> target = m_target.Unit();
    if (!target) {
        Debugger::Log("[pruv] 没有目标！");
        return;
    }
    const std::string& tag = other.Object().Tag();
    const bool isUnit = tag == "Soldier" || tag == "Character" || tag == "Building";
    // The collider may belong to a child object, so its unit is sought among the parents. The tag
    // test comes first and spares other objects that search.
    if (!isUnit || other.GetComponentInParents<UnitMono>() != target || !m_target.IsAlive()) {
        return;
    }
    // This clears m_target, so the lines below use the local reference.
    Vanish();
    AudioManager::Instance()->Play3DSoundEffect(m_hitSound, GetTransform().Position());
    target->TakeDamage(m_damage);
    if (const Ref<Character> hero = target.As<Character>()) {
        hero->PlayArrowDamageEffect();
    } else if (const Ref<Soldier> soldier = target.As<Soldier>()) {
        soldier->PlayArrowDamageEffect();
    } else if (const Ref<BuildingBase> building = target.As<BuildingBase>()) {
        // The arrow faces along its flight, so the reverse of its forward direction points back to
        // where it came from.
        building->PlayDamageEffect(other.ClosestPointOnBounds(GetTransform().Position()),
                                   -GetTransform().Forward());
    }
}

void Arrow::Vanish() {
    // It lasts until the frame's end, and must not hit a second collider of its target meanwhile.
    m_target = {};
    m_isFlying = false;
    Destroy(&Object());
}

}  // namespace dralm
