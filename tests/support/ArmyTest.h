#pragma once

#include "battle/soldiers/SoldierController.h"
#include "engine/animation/Animator.h"
#include "support/BattleTest.h"

namespace dralm {

/// An arena in which the test puts soldiers where it wants them. Until Begin the heroes and
/// buildings stand idle, but soldiers act from their birth.
class ArmyTest : public BattleTest {
protected:
    void LoadField(const std::string& placements = "") {
        UnlockSoldiers();
        LoadArena(placements);
    }

    /// The placement of a red building named "Camp".
    static std::string RedCampAt(const std::string& position) {
        return "RedBuildings: {children: [{template: Camps/RedInfantry, name: Camp, position: " +
               position + "}]}";
    }

    /// It faces the enemy's end of the field.
    static Soldier& Spawn(EAlignment alignment, ESoldierType type, const Vec3& position) {
        const Quat facing =
            LookRotation(alignment == EAlignment::Blue ? Axis::Right : -Axis::Right);
        return *SoldierController::Instance()->CreateSoldier(alignment, type, position, facing);
    }

    /// A soldier that only stands there.
    static Soldier& Dummy(EAlignment alignment, const Vec3& position, float life) {
        Soldier& soldier = Spawn(alignment, ESoldierType::Infantry, position);
        soldier.SetHP(life);
        soldier.ResetState();
        soldier.Deactive();
        return soldier;
    }

    static const std::vector<Ref<Soldier>>& Army(EAlignment alignment) {
        return *SoldierController::Instance()->GetSoldiers(alignment);
    }

    static std::string_view AnimationOf(const Component& unit) {
        return unit.GetComponentInChildren<Animator>()->CurrentState(0).name;
    }
};

}  // namespace dralm
