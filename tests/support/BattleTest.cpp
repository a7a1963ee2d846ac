/*
 * Brings the real game to a battle that a test controls. The loaders and UnlockSoldiers boot the
 * game if it is not yet running, so they can be called in either order, while Begin needs a loaded
 * level.
 */
#include "support/BattleTest.h"

#include "battle/level/LevelStart.h"
#include "progress/player/ObjPlayer.h"
#include "tables/Tables.h"

namespace dralm {

void BattleTest::BootOnce() {
    if (!GameRoot::Existing()) {
        Boot();
    }
}

void BattleTest::LoadLevel(int number) {
    BootOnce();
    CommonHelper::StartLevel(DICT_LEVEL::Para().Find(LevelID(number)),
                             ELoadLevelOnNoSelect::DefaultLevel);
    FinishSwitch();
}

void BattleTest::LoadArena(const std::string& placements) {
    // Written before loading, because level 1 is built from this scene.
    WriteScene("Level01", "- {template: Levels/Battle, override: {" + placements + "}}");
    LoadLevel(1);
}

void BattleTest::Begin() {
    Hub().GameStart();
}

void BattleTest::UnlockSoldiers() {
    BootOnce();
    ObjSoldierManager& soldiers = Player().m_soldierMgr;
    if (!soldiers.m_archer.IsUnlocked()) {
        soldiers.UpgradeSoldierArcher();
    }
    if (!soldiers.m_magician.IsUnlocked()) {
        soldiers.UpgradeSoldierMage();
    }
}

}  // namespace dralm
