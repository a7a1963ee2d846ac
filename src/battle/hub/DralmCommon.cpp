/*
 * Answers who in a camp can be targeted from a position. Heroes, monsters and buildings are
 * reached through DralmGameControl, soldiers through SoldierController, so both must be up before
 * a search. SearchTarget gathers one candidate of each kind and compares distances; nothing is
 * kept between calls.
 */
#include "battle/hub/DralmCommon.h"

#include <limits>

#include "battle/buildings/BuildingController.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "battle/soldiers/SoldierController.h"

namespace dralm::DralmCommon {

namespace {

// Folds "no unit" and "dead unit" into null, so that callers have one case to test.
template <class Unit> Ref<Unit> IfAlive(Ref<Unit> unit) {
    return unit && unit->IsAlive() ? unit : nullptr;
}

// A missing or dead unit counts as infinitely far, so it can never win a strict comparison and its
// position is not read.
float DistanceTo(Ref<UnitMono> unit, const Vec3& position) {
    return IfAlive(unit) ? glm::distance(position, unit->Position())
                         : std::numeric_limits<float>::max();
}

}  // namespace

Ref<Character> SearchCharacter(EAlignment alignment) {
    return IfAlive(DralmGameControl::Instance()->GetCharacter(alignment));
}

Ref<Soldier> SearchMonster(EAlignment alignment) {
    return IfAlive(DralmGameControl::Instance()->GetMonster(alignment));
}

Ref<BuildingBase> SearchBuilding(EAlignment alignment, const Vec3& position) {
    return DralmGameControl::Instance()->m_buildingCtrl->GetNearestBuilding(alignment, position,
                                                                            EBulidngType::None);
}

Ref<Soldier> SearchSoldier(EAlignment alignment, const Vec3& position, float searchRange) {
    return SoldierController::Instance()->FindNearestSoldier(alignment, position, searchRange);
}

Ref<UnitMono> SearchTarget(EAlignment alignment, const Vec3& position, float searchRange,
                           bool searchBuilding) {
    const Ref<UnitMono> hero = SearchCharacter(alignment);
    const Ref<UnitMono> soldier = SearchSoldier(alignment, position, searchRange);
    const Ref<UnitMono> building = searchBuilding ? SearchBuilding(alignment, position) : nullptr;
    const Ref<UnitMono> monster = SearchMonster(alignment);

    const float toHero = DistanceTo(hero, position);
    const float toSoldier = DistanceTo(soldier, position);
    const float toBuilding = DistanceTo(building, position);
    const float toMonster = DistanceTo(monster, position);
    // The tests are strict: with hero and building both at 4, 4 < 4 fails and the building is
    // returned. With the building search off and nobody alive, all distances are the float
    // maximum, no test holds, and the null building is the answer.
    if (toMonster < toBuilding && toMonster < toSoldier && toMonster < toHero) {
        return monster;
    }
    if (toSoldier < toBuilding && toSoldier < toHero && toSoldier < toMonster) {
        return soldier;
    }
    if (toHero < toBuilding && toHero < toSoldier && toHero < toMonster) {
        return hero;
    }
    return building;
}

bool SearchSoldiers(EAlignment alignment, const Vec3& position, std::vector<Ref<Soldier>>& found,
                    float searchRange) {
    // Cleared before the early return, so a caller never sees the results of an earlier search.
    found.clear();
    const auto* soldiers = SoldierController::Instance()->GetSoldiers(alignment);
    if (!soldiers || soldiers->empty()) {
        return false;
    }
    for (const Ref<Soldier>& soldier : *soldiers) {
        if (IsTargetInAttackRange(soldier, position, searchRange)) {
            found.push_back(soldier);
        }
    }
    // True even if nobody was in range; look at the found list for that.
    return true;
}

bool IsTargetInAttackRange(Ref<UnitMono> target, const Vec3& center, float distance) {
    return IfAlive(target) && target->IsInRange(center, distance);
}

}  // namespace dralm::DralmCommon
