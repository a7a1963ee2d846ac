// The target search of soldiers and towers. An alignment here names the camp that is searched.
#pragma once

#include <vector>

#include "battle/units/UnitMono.h"

namespace dralm {

class BuildingBase;
class Character;
class Soldier;

namespace DralmCommon {

/// The camp's hero, monster or nearest building, when alive.
Ref<Character> SearchCharacter(EAlignment alignment);
Ref<Soldier> SearchMonster(EAlignment alignment);
Ref<BuildingBase> SearchBuilding(EAlignment alignment, const Vec3& position);

/// The soldier whose surface is nearest and within the range; of equals, the youngest.
Ref<Soldier> SearchSoldier(EAlignment alignment, const Vec3& position, float searchRange);

/// The nearest of hero, soldier, monster and building. Only soldiers are limited by the range, and
/// a tie goes to the building.
Ref<UnitMono> SearchTarget(EAlignment alignment, const Vec3& position, float searchRange,
                           bool searchBuilding);

/// False when the camp has no soldier at all.
bool SearchSoldiers(EAlignment alignment, const Vec3& position, std::vector<Ref<Soldier>>& found,
                    float searchRange);

bool IsTargetInAttackRange(Ref<UnitMono> target, const Vec3& center, float distance);

}  // namespace DralmCommon
}  // namespace dralm
