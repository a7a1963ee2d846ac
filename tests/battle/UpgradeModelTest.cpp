/*
 * Checks that the models at the soldier stations follow the player's progress. Each case changes
 * the player's soldier data first, then raises the event or reloads the arena that makes the
 * stations read it. The results are looked up by name in the scene: the height of a tower, the
 * model on a stand, a padlock, an effect and the texts under Labels.
 */
#include "battle/level/GameController.h"
#include "battle/upgrade/UpgradeSoldierEvent.h"
#include "engine/canvas/Text.h"
#include "engine/render/ParticleSystem.h"
#include "frame/events/EventManager.h"
#include "progress/player/ObjPlayer.h"
#include "support/ArmyTest.h"

namespace dralm {
namespace {

class UpgradeModelTest : public ArmyTest {
protected:
    // Dereferences the search result unchecked, so the name has to exist below the station.
    // Descendants are searched because both stations use the same piece names.
    static SceneObject& Piece(const std::string& station, std::string_view name) {
        return *Object(station + " Station").FindDescendant(name);
    }

    // Compares the whole text, and takes only labels whose path starts with Labels, so that the
    // same number elsewhere on the screen does not count.
    static bool IsLabelShown(const std::string& text) {
        return std::ranges::any_of(Scenes::FindComponents<Text>(), [&](const Ref<Text>& label) {
            return label->GetText() == text && label->Object().Path().starts_with("Labels");
        });
    }
};

TEST_F(UpgradeModelTest, FollowsUpgradesAndTheChosenModelOfItsOwnType) {
    LoadArena();
    const Transform& tower = Piece("Infantry", "Tower").GetTransform();
    const float height = tower.Position().y;
    Player().m_soldierMgr.UpgradeSoldierInfantry();
    // The infantry data is already upgraded here, so a station that reacted to another type's
    // event would rise too early.
    RaiseEvent<UpgradeSoldierEvent>(ESoldierType::Archer);
    EXPECT_EQ(tower.Position().y, height);
    RaiseEvent<UpgradeSoldierEvent>(ESoldierType::Infantry);
    EXPECT_GT(tower.Position().y, height);
    EXPECT_TRUE(IsLabelShown("2"));
    EXPECT_EQ(AnimationOf(tower), "Upgrade");

    Player().m_soldierMgr.m_infantry.SetSoldierID(2030103);
    RaiseEvent(EEventType::SoldierShop_Hide);
    RunSeconds(1);
    const SceneObject& stand = Piece("Infantry", "Stand");
    // Exactly one child means that the former model has gone, and makes Child(0) valid below.
    ASSERT_EQ(stand.ChildCount(), 1);
    EXPECT_EQ(stand.Child(0).Name(), "BluePaladin");
    EXPECT_EQ(stand.Child(0).GetTransform().LocalPosition(), Vec3());

    GameController::Instance()->OnClickGameStart();
    EXPECT_FALSE(stand.IsActiveInHierarchy());
    EXPECT_FALSE(IsLabelShown("2"));
}

TEST_F(UpgradeModelTest, ShowsWhenATypeUnlocksAndCelebratesThatOnce) {
    LoadArena();
    EXPECT_TRUE(Piece("Archer", "Padlock").IsActive());
    EXPECT_TRUE(IsLabelShown("Level 3"));

    UnlockSoldiers();
    // Set once, before the loop: the first load plays the effect and has to clear the flag, so
    // that the second load stays quiet.
    Player().m_soldierMgr.m_archer.m_isNewUnlocked = true;
    for (const bool celebrates : {true, false}) {
        LoadArena();
        EXPECT_FALSE(Piece("Archer", "Padlock").IsActive());
        EXPECT_EQ(Piece("Archer", "Unlock Effect").GetComponent<ParticleSystem>()->IsPlaying(),
                  celebrates);
    }
}

}  // namespace
}  // namespace dralm
