/*
 * Adds to a unit what a building needs: a type to query by, an event for its fall, and an activity
 * flag kept apart from its health. Work asks for both flag and health, so the end of a battle can
 * stop a standing building without hurting it.
 */
#pragma once

#include "battle/units/UnitMono.h"

namespace dralm {

class Animator;
class ParticleSystem;

/// In a query, None stands for any type.
DRALM_ENUM(EBulidngType, None, ArrowTower, MilitaryCamp);

/// A camp or tower as something that can be razed.
class BuildingBase : public UnitMono {
public:
    void Describe(Fields& fields) override;

    EUnitType UnitType() const override { return EUnitType::Building; }
    void TakeDamage(float damage) override;
    void ShowHitFrom(const Vec3& attackerPosition) override;
    void PlayDamageEffect(const Vec3& position, const Vec3& normal);

    bool IsOfType(EBulidngType type) const {
        return type == EBulidngType::None || type == m_buildingType;
    }
    /// Standing, while the battle runs.
    bool IsWorking() const { return m_isActive && IsAlive(); }
    void SetBuildingActive() { m_isActive = true; }
    void SetBuildingInactive() { m_isActive = false; }
    void OnGameWin() { PlayAnim("Victory"); }
    void OnGameLose() { PlayAnim("Lose"); }
    void HideTower() { Object().SetActive(false); }

    EBulidngType m_buildingType = EBulidngType::None;
    // Carries the fallen building itself, so one listener can serve many.
    Event<Ref<BuildingBase>> m_onDestroyed;

private:
    void OnCreate() override;

    void Collapse();
    void PlayAnim(const char* state) const;

    Ref<Animator> m_animator;
    Ref<ParticleSystem> m_damagePs;
    Ref<ParticleSystem> m_destroyPs;
    // Starts false: a building does no work until its manager activates it.
    bool m_isActive = false;
};

}  // namespace dralm
