/*
 * Damages content files, by cutting them in half or filling them with noise, and checks how the
 * game goes on. Damage to what a level or a screen needs must leave the player in the list or at
 * home with a tip, while a damaged sound or picture is logged and the battle goes on without it.
 * Damage keeps the whole content before it writes, and Mend puts back what was kept. Since a run
 * may hold on to what it has read, tests that go through several files restart the game for each
 * one.
 */
#include "battle/level/GameController.h"
#include "battle/level/LevelStart.h"
#include "battle/soldiers/SoldierController.h"
#include "engine/assets/Resources.h"
#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "progress/player/ObjPlayer.h"
#include "support/BattleTest.h"
#include "tables/Tables.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {
namespace {

class DamagedContentTest : public BattleTest {
protected:
    // The text must match in full: a label that holds the tip among other words does not count.
    static bool Shows(const std::string& text) {
        for (const Ref<Text>& label : Scenes::FindComponents<Text>()) {
            if (label->GetText() == text) {
                return true;
            }
        }
        return false;
    }

    /// Starts the level as its start button does, and waits until the game has settled.
    void Enter(int number) {
        CommonHelper::StartLevel(DICT_LEVEL::Para().Find(LevelID(number)),
                                 ELoadLevelOnNoSelect::LastSelectLevel);
        RunFrames(2);
        FinishSwitch();
        // The second wait catches a switch that begins only after the first one has ended, during
        // this half second of play.
        RunSeconds(0.5);
        FinishSwitch();
    }

    bool InBattleOf(int number) {
        const Ref<GameController> level = Scenes::FindComponent<GameController>();
        // The level and its data are tested before m_levelExcel is read, so a game that is still
        // in the list gives false instead of failing on a null. Both heroes must be there too, as
        // a loaded scene alone is not yet a battle.
        return GameRoot::CurState() == EGameStateType::Game && level && level->m_gameData &&
               level->m_gameData->m_levelExcel->LEVEL == number &&
               Hub().GetCharacter(EAlignment::Blue) && Hub().GetCharacter(EAlignment::Red);
    }

    /// Damages the file for the rest of the test, as a cut or as noise of its length.
    void Damage(const std::string& file, bool cut) {
        // The content is read before it is overwritten, as Mend has no other source for it. A cut
        // of 9 bytes keeps the first 4, while noise keeps the length and spoils every byte.
        const std::string whole = Resources::ReadFile(file).value();
        m_originals.emplace_back(file, whole);
        WriteAsset(file,
                   cut ? whole.substr(0, whole.size() / 2) : std::string(whole.size(), '\x9c'));
    }

    void Mend() {
        // Files go back in the order in which they were damaged. A file should therefore be
        // damaged once between two calls: a second Damage would keep spoilt content, and that
        // would be written last.
        for (const auto& [file, whole] : m_originals) {
            WriteAsset(file, whole);
        }
        m_originals.clear();
    }

    // Pairs of file name and whole content, waiting for Mend.
    std::vector<std::pair<std::string, std::string>> m_originals;
};

TEST_F(DamagedContentTest, ADamagedFileThatALevelNeedsSendsThePlayerBackToTheListWithATip) {
    ExpectError("cannot be loaded");
    ExpectError("cannot be played");
    ExpectError("the switch lacks the scene");
    const struct {
        const char* file;
        bool cut;
    } cases[] = {
        {"Scenes/Level01.scene", true},       {"Battle/Bolt.mesh", false},
        {"Heroes/BlueKnight.template", true}, {"Soldiers/RedFootman.template", false},
        {"RolePrefabConfig.data", true},      {"SoldierPrefabConfig.data", false},
        {"MonsterPrefabConfig.data", true},   {"Battle.atlas", true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        Restart();
        Boot();
        GameRoot::SwitchToState(EGameStateType::Level);
        FinishSwitch();
        // Level 2 is a marker that differs from the level 1 entered below, so the check after the
        // refusal can tell whether the choice was overwritten.
        Player().m_levelMgr.SetLastSelectLevelID(LevelID(2));
        // The damage comes after the boot and the switch to the list, so it is the entry into the
        // level that meets it.
        Damage(each.file, each.cut);
        Enter(1);
        EXPECT_EQ(GameRoot::CurState(), EGameStateType::Level);
        EXPECT_EQ(Scenes::Active()->Name(), "Level");
        EXPECT_TRUE(Shows("This level could not be loaded"));
        // A refused level must not become the last selected one.
        EXPECT_EQ(Player().m_levelMgr.LastSelectLevelID(), LevelID(2));
        // Nothing of a half-built battle may stay behind in the list.
        EXPECT_FALSE(Scenes::FindComponent<DralmGameControl>());
        RunSeconds(3);  // the tip goes
        Enter(1);       // and comes again, for a damaged file is refused every time
        EXPECT_EQ(GameRoot::CurState(), EGameStateType::Level);
        EXPECT_TRUE(Shows("This level could not be loaded"));
        Mend();  // the file is read afresh by the next run only
        Restart();
        Boot();
        // The same level now opens, which shows that the damage alone kept the player out.
        Enter(1);
        EXPECT_TRUE(InBattleOf(1));
    }
}

TEST_F(DamagedContentTest, TheTipComesInThePlayersLanguageAndTheOtherLevelsStillPlay) {
    ExpectError("cannot be loaded");
    ExpectError("cannot be played");
    ExpectError("the switch lacks the scene");
    Damage("Scenes/Level01.scene", true);
    Boot();
    const std::pair<LANGUAGE, const char*> languages[] = {
        {LANGUAGE::SIMPLIFIED_CHINESE, "关卡无法加载"},
        {LANGUAGE::TRADITIONAL_CHINESE, "關卡無法載入"},
        {LANGUAGE::ENGLISH, "This level could not be loaded"}};
    for (const auto& [language, tip] : languages) {
        TolvarTextLocalization::SetLanguage(language);
        // The first pass starts from where the boot ends and the later ones from the list. An
        // earlier tip that is still on screen cannot satisfy the check, as the three texts differ.
        Enter(1);
        EXPECT_EQ(GameRoot::CurState(), EGameStateType::Level);
        EXPECT_TRUE(Shows(tip)) << tip;
    }
    // Level 2 opens in the same run, with the file of level 1 still damaged.
    Enter(2);
    EXPECT_TRUE(InBattleOf(2)) << Format("{0} {1}", GameRoot::CurState(), Scenes::Active()->Name());
}

TEST_F(DamagedContentTest, ADamagedSoundOrPictureIsLoggedOnceAndTheLevelPlaysWithoutIt) {
    for (const char* file : {"Audios/Sounds/Sword.sound", "Audios/Sounds/SoldierBorn.sound",
                             "Audios/Sounds/Pay.sound", "UI/JoystickBase.sprite"}) {
        SCOPED_TRACE(file);
        ExpectError(Format("{0} cannot be loaded", file));
        Restart();
        // Damaged before the boot, so that no whole copy can have been read in this run.
        Damage(file, false);
        Boot();
        // The second entry gives the game a chance to ask for the file again, which must not add a
        // second message.
        for (int entry = 0; entry < 2; ++entry) {
            Enter(1);
            ASSERT_TRUE(InBattleOf(1));
        }
        UnlockSoldiers();
        Begin();
        // Infantry of both sides starts at its own hero, so the ten seconds that follow are played
        // with soldiers on the field.
        for (const EAlignment side : {EAlignment::Blue, EAlignment::Red}) {
            SoldierController::Instance()->CreateSoldier(side, ESoldierType::Infantry,
                                                         Hero(side).GetTransform().Position(), {});
        }
        RunSeconds(10);
        // One message covers both entries and the fight. The file name is part of the text, so
        // messages about the other files do not count.
        EXPECT_EQ(CountLogged(Format("{0} cannot be loaded", file)), 1);
        EXPECT_FALSE(SoldierController::Instance()->GetSoldiers(EAlignment::Blue)->empty());
        Mend();
    }
}

TEST_F(DamagedContentTest, AScreenThatCannotBeLoadedLeavesThePlayerAtHomeWithATip) {
    ExpectError("cannot be loaded");
    ExpectError("the switch lacks the scene Level");
    Damage("Scenes/Level.scene", true);
    Boot();
    // Enter is of no use here, since it starts a level and this test opens a screen; the waits are
    // the same up to the half second.
    GameRoot::SwitchToState(EGameStateType::Level);
    RunFrames(2);
    FinishSwitch();
    RunSeconds(0.5);
    EXPECT_EQ(GameRoot::CurState(), EGameStateType::MainHome);
    EXPECT_EQ(Scenes::Active()->Name(), "MainHome");
    EXPECT_TRUE(Shows("This screen could not be loaded"));
}

}  // namespace
}  // namespace dralm
