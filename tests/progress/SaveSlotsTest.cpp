/*
 * Exercises the save files on disk: how a slot is layered, what survives a failed write or a kill,
 * and how a load falls back from the main slot to the backup and then to a fresh start. SaveAs
 * goes through the running game, while SavedName reads the files again, so comparing the two shows
 * what really reached the disk. Tests that need a broken or foreign slot write the file directly.
 * A load has to finish before GameSaver saves at all, which is why nearly all tests call Start
 * first.
 */
#include <atomic>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Base64.h"
#include "engine/core/Files.h"
#include "engine/platform/Settings.h"
#include "frame/log/Debugger.h"
#include "progress/ProgressTest.h"
#include "progress/save/GameSaverStorage.h"
#include "progress/save/Rijndael256.h"
#include "progress/save/SaveGamePlisk3.h"

namespace dralm {
namespace {

namespace fs = std::filesystem;

// The UTF-8 byte order mark. It stands at the front of the file and, in an encoded slot, once more
// in front of the JSON inside.
const std::string Mark = "\xEF\xBB\xBF";

class SaveSlotsTest : public ProgressTest {
protected:
    static std::string Main() { return App::DataFolder() + "/SaveData_1"; }
    static std::string Backup() { return Main() + "_BackUp"; }

    static void SaveAs(const std::string& name) {
        Player().SetPlayerName(name);
        GameSaver::Instance().Save();
    }
    // Loads from the files and not from the player in memory; "none" means that the loaded record
    // has no name.
    static std::string SavedName() {
        return GameSaverStorage::Load().m_playerName.value_or("none");
    }

    /// A slot file whose outer layers are sound.
    static std::string SlotOf(const std::string& json) {
        // Builds from the inside out: mark and JSON, Base64, encryption with the game's password,
        // and the outer mark. A slot made this way can only be refused for its JSON.
        return Mark + PasswordSaveEncoder().Encode(Base64::Encode(Mark + json),
                                                   SaveGamePlisk3::EncodePassword());
    }
};

TEST_F(SaveSlotsTest, AFirstStartSaysSoInOnePlainLine) {
    Start();
    const std::string log = Files::Read(App::DataFolder() + "/Debug.log").value_or("");
    EXPECT_EQ(CountLogged("还没有存档"), 1);
    // A line that starts like this belongs to a stack trace, which an ordinary first start must
    // not produce.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("\n  at "))) << "a stack was written";
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("does not exist")));
}

TEST_F(SaveSlotsTest, ASlotDecodesLayerByLayerWithAnOutsideKey) {
    Start();
    // Starting alone writes nothing; the first save creates the slots.
    EXPECT_FALSE(Files::Exists(Main()));
    SaveAs("Ada");
    // The two files hold the same state but differ, because the salt and the vector are drawn anew
    // for each.
    EXPECT_NE(Files::Read(Main()), Files::Read(Backup()));

    SaveGamePlisk3::Save("Layers", Storage_RoleManager(), {.password = "pass石"});
    const std::string file = Files::Read(App::DataFolder() + "/Layers").value();
    ASSERT_TRUE(file.starts_with(Mark));
    // The blob is 32 bytes of salt, 32 bytes of vector, and then the cipher text.
    const std::string blob = Base64::Decode(file.substr(Mark.size()));
    // Lets the openssl tool derive the key from the password and the salt, so that an error in the
    // game's own derivation cannot cancel itself out.
    std::string command = "openssl kdf -binary -keylen 32 -kdfopt digest:SHA1 -kdfopt iter:1000 "
                          "-kdfopt pass:pass石 -kdfopt hexsalt:";
    // Unsigned, because a byte of 0x80 or more would otherwise turn negative and give more than
    // two hex digits.
    for (const unsigned char byte : blob.substr(0, 32)) {
        command += ToText(int{byte}, "x2");
    }
    ASSERT_EQ(std::system((command + " -out " + TempFolder() + "/key PBKDF2").c_str()), 0);
    const Rijndael256 cipher(Files::Read(TempFolder() + "/key").value());
    EXPECT_EQ(cipher.Decrypt(blob.substr(64), blob.substr(32, 32)),
              "77u/eyJtX3VzaW5nUm9sZSI6MH0=");  // the mark and {"m_usingRole":0}
}

TEST_F(SaveSlotsTest, AWriteThatFailsAtAnyStepLeavesTheOldOrTheNewState) {
    ExpectError("No space left on device");
    Start();
    Debugger::SetLogSwitch(true);
    constexpr int StepsOfAWrite = 5;
    constexpr int StepsUntilRenamed = 4;
    // A save writes the main slot in steps 0 to 4 and the backup in steps 5 to 9. One step is made
    // to fail per round, so the loop covers both files.
    for (int step = 0; step < 2 * StepsOfAWrite; ++step) {
        SCOPED_TRACE(step);
        SaveAs("old");
        const auto oldBackup = Files::Read(Backup());
        const int successes = CountLogged("存档成功");
        Files::FailWriteStepAfter(step);
        SaveAs("new");
        // Integer division: 0 while the main slot fails, and 1 once it is written and only the
        // backup fails.
        EXPECT_EQ(CountLogged("存档成功") - successes, step / StepsOfAWrite);
        EXPECT_EQ(CountLogged("存档失败!!!!"), step + 1);
        // At step 4 the rename has already happened, so the save counts as failed and yet the new
        // main slot is in place.
        EXPECT_EQ(SavedName(), step < StepsUntilRenamed ? "old" : "new");
        // A backup written again would differ even for the same state. Equality up to step 8
        // therefore shows that it is left alone when the main slot fails, and replaced only by its
        // own rename.
        EXPECT_EQ(Files::Read(Backup()) == oldBackup, step < StepsOfAWrite + StepsUntilRenamed);
        for (const fs::directory_entry& entry : fs::directory_iterator(App::DataFolder())) {
            EXPECT_THAT(entry.path().string(), testing::Not(testing::HasSubstr(".tmp")));
        }
    }
}

TEST_F(SaveSlotsTest, AKillAtAnyMomentLosesNothingThatWasSaved) {
    Start();
    SaveAs("0");
    // Shared memory, because after the fork an ordinary variable would be a separate copy and the
    // parent would not see the child's count.
    void* shared =
        mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    std::atomic<int>& saved = *new (shared) std::atomic<int>(0);
    for (int round = 0; round < 40; ++round) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        while (game == 0) {  // until killed
            // The count goes up only after the save has returned, so it never runs ahead of the
            // disk. A kill between the two lines leaves the disk one ahead, hence "at least" in
            // the check below.
            SaveAs(std::to_string(saved + 1));
            ++saved;
        }
        // Later rounds wait longer, from 0 to about 27 ms, which spreads the kills over different
        // moments of a save.
        usleep(round * 700);
        kill(game, SIGKILL);
        // The child has to be gone before the files are read.
        waitpid(game, nullptr, 0);
        ASSERT_GE(std::stoi(SavedName()), saved);
    }
    munmap(shared, sizeof(int));
}

TEST_F(SaveSlotsTest, AStateThatCannotBeWrittenDownTouchesNoFile) {
    ExpectError("保存主存档失败");
    Start();
    SaveAs("old");
    // JSON has no spelling for infinity, so the save fails while the text is being made, before a
    // file is opened.
    Player().AddItem(EItemId::Gold, INFINITY);
    SaveAs("new");
    EXPECT_EQ(SavedName(), "old");
}

TEST_F(SaveSlotsTest, NothingIsSavedUntilALoadHasFinished) {
    // Nothing has been loaded yet, so this call must do nothing. Otherwise an empty state could
    // replace a good save.
    GameSaver::Instance().Save();
    SaveGamePlisk3::SetEncode(true);
    SaveGamePlisk3::Save("SaveData_1", Storage_Player());
    const auto before = Files::Read(Main());
    EXPECT_FALSE(Files::Exists(Backup()));

    // Tries to save from inside the load, when the slot has been read but the game has not taken
    // it over. Encoding is never the same twice, so an unchanged file proves that nothing was
    // written.
    SaveGamePlisk3::OnLoaded().Add([](auto&&...) { GameSaver::Instance().Save(); });
    Start();
    EXPECT_EQ(Files::Read(Main()), before);
}

TEST_F(SaveSlotsTest, ADamagedOrHostileMainSlotFallsBackOnTheBackup) {
    for (const char* error :
         {"加载主存档失败", "加载备份存档成功", "malformed", "wrong kind", "holds none"}) {
        ExpectError(error);
    }
    Start();
    SaveAs("Ada");
    const std::string good = Files::Read(Main()).value();
    // Damage to the outer layers: nothing at all, bad Base64, plain text, and files cut short at
    // various places. The last keeps 128 Base64 characters, which is salt, vector and a single
    // cipher block.
    std::vector<std::string> slots{"",
                                   "====",
                                   "not a save",
                                   good.substr(0, 43),
                                   good.substr(0, good.size() / 2),
                                   good.substr(0, Mark.size() + 128)};
    // Changes a few bytes in the middle of the cipher text and leaves the length as it was.
    slots.push_back(std::string(good).replace(200, 8, "AAAAAAAA"));
    // The layers are sound here and the content is not: broken syntax, nesting deep enough to
    // exhaust a careless recursive reader, wrong types, 2147483648, which is one more than an int
    // holds, and ids that appear twice.
    for (const std::string& json : std::vector<std::string>{
             "", "null", "[]", "{} {}", R"({"m_playerName":"cut)", R"({"m_playerName":"\u12)",
             R"({"m_playerName":"\ud800\u)", R"({"m_playerName":5})", R"({"m_exp":{},})",
             R"({"x":)" + std::string(100'000, '['), R"({"m_time":[]})",
             R"({"m_time":{"m_exitTimeStamp":"5"}})", R"({"m_exp":{"m_exp":2147483648}})",
             R"({"m_bag":{"m_items":[{"m_count":1e999}]}})", R"({"m_bag":{"m_items":[null]}})",
             R"({"m_bag":{"m_items":[{"m_id":1},{"m_id":1}]}})",
             R"({"m_levelMgr":{"m_chapters":[{"m_chapterID":1},{"m_chapterID":1}]}})",
             R"({"m_levelMgr":{"m_levels":[{"m_levelID":1},{"m_levelID":1}]}})"}) {
        slots.push_back(SlotOf(json));
    }
    // Sound JSON, but nothing of a save: the game never writes these.
    for (const char* json : {"{}", R"({"m_playerNam":"Eve","m_levelMgr":null})"}) {
        slots.push_back(SlotOf(json));
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Only the main slot is replaced. The backup from the save above stays good, so the name
        // must come back in each round.
        Files::Replace(Main(), slots[i]);
        EXPECT_EQ(SavedName(), "Ada") << "slot " << i;
    }
}

TEST_F(SaveSlotsTest, UnreadableSlotsAreMovedAsideBeforeAFreshStart) {
    ExpectError("存档失败");
    // The second round meets the files set aside in the first. The number at the end goes up, so
    // neither pair overwrites the other.
    for (const std::string number : {"1", "2"}) {
        Files::Replace(Main(), "main " + number);
        Files::Replace(Backup(), "backup " + number);
        Restart();
        Start();
        EXPECT_EQ(Player().m_time.EnterGameType(), EEnterGameType::FirstTime);
        SaveAs("Ada");
    }
    EXPECT_EQ(Files::Read(Main() + ".unreadable-1"), "main 1");
    EXPECT_EQ(Files::Read(Backup() + ".unreadable-2"), "backup 2");
    EXPECT_EQ(SavedName(), "Ada");
}

TEST_F(SaveSlotsTest, ACampaignSetAsideUnderAnotherPasswordComesBackWithTheRightOne) {
    ExpectError("加载主存档失败");
    ExpectError("加载存档失败");
    const auto startWithPassword = [&](const char* password) {
        Restart();
        // Comes after the restart, which drops an earlier override, and before Start, which reads
        // the slots. The value is JSON, hence the quotes inside the text.
        if (password) {
            Settings::Override("save_password", password);
        }
        Start();
        return Player().m_playerName.value_or("none");
    };
    Start();
    SaveAs("Ada");
    EXPECT_EQ(startWithPassword(nullptr), "Ada");

    // The slots cannot be decoded with this password, so they are moved aside and the game starts
    // afresh; Ada's campaign is not lost.
    EXPECT_EQ(startWithPassword(R"("another")"), "none");
    SaveAs("Eve");
    EXPECT_EQ(startWithPassword(R"("another")"), "Eve");

    EXPECT_EQ(startWithPassword(nullptr), "Ada");
    // Ada came back as the main slot, not by way of the backup.
    EXPECT_EQ(CountLogged("加载备份存档成功"), 0);
    SaveAs("Ada again");
    EXPECT_EQ(startWithPassword(nullptr), "Ada again");
    // The other password's campaign waits aside in its turn, and then this one.
    EXPECT_EQ(startWithPassword(R"("another")"), "Eve");
    EXPECT_EQ(startWithPassword(nullptr), "Ada again");
}

TEST_F(SaveSlotsTest, NumbersAtTheEndsOfTheirRangeDoNotOverflow) {
    // The values sit at the limits of int, or far outside for the chip count, and 77 is an id that
    // the tables do not have.
    Files::Replace(Main(), SlotOf(R"({
        "m_time": {"m_exitTimeStamp": -2147483648, "m_totalLoginDays": 2147483647},
        "m_exp": {"m_expLevel": 2147483647, "m_exp": 2147483647},
        "m_bag": {"m_items": [{"m_id": 2010201, "m_count": -1e300}]},
        "m_levelMgr": {"m_completedLevelCount": 2147483647, "m_lastSelectLevelID": 77,
                       "m_chapters": [{"m_chapterID": 77}], "m_levels": [{"m_levelID": 77}]},
        "m_soldierMgr": {"m_archer": {"m_levelID": 77, "m_soliderID": 77}}})"));
    Start();
    Player().OnCompletedLevel(1);
    // The distance from the lowest time stamp to now does not fit an int and is held at the
    // maximum.
    EXPECT_EQ(Player().m_time.OfflineTimes(), INT32_MAX);
    EXPECT_EQ(Player().m_time.TotalLoginDays(), INT32_MAX);
    EXPECT_GT(Player().m_levelMgr.CompletedLevelCount(), 0);
    EXPECT_EQ(Player().AddExp(5).m_toLevel, INT32_MAX);
    // The count is a double and stays at -1e300 when 5 is added; only its conversion to int is
    // held at the minimum.
    EXPECT_EQ(Player().AddMonsterChip(5).m_curChipCount, INT32_MIN);
    ComeBackAfter(1);
    // The full value survives saving and loading, so the limit above applies to the report and not
    // to the stored count.
    EXPECT_EQ(Player().GetItemCount(EItemId::MonsterChips), -1e300);
}

TEST_F(SaveSlotsTest, TheFacadeListsAndDeletesOnlyWhereItIsAsked) {
    using namespace SaveGamePlisk3;
    Storage_Offline record;
    record.m_offlineID = 7;
    EXPECT_THROW(Save("", record), std::invalid_argument);
    // The slot does not exist yet, so the record passed as the default is returned.
    EXPECT_EQ(Load<Storage_Offline>("notes/a", {}, record)->m_offlineID, 7);

    std::string heard;
    OnSaved().Add([&](const SaveValue&, const std::string& slot, const Options&) { heard = slot; });
    Save(TempFolder() + "/outside", record);
    Save("notes/a", record);
    EXPECT_EQ(heard, "notes/a");
    // Without a password or the encoding switch, the file is just the mark and the JSON. An
    // absolute path is used as it stands, outside the data folder.
    EXPECT_EQ(Files::Read(TempFolder() + "/outside"), Mark + R"({"m_offlineID":7})");
    EXPECT_EQ(GetFiles("notes"), std::vector{App::DataFolder() + "/notes/a"});

    // Addresses a different folder, so the data folder must keep its slots.
    DeleteAll(ESaveFolder{2});
    EXPECT_TRUE(Exists("notes/a"));
    Delete("notes/a");
    // Deleting a slot leaves the folder it was in.
    EXPECT_TRUE(Exists("notes") && !Exists("notes/a"));
    Clear();
    // is_empty would throw for a missing folder, so this also shows that Clear keeps the data
    // folder itself.
    EXPECT_TRUE(fs::is_empty(App::DataFolder()));
    EXPECT_TRUE(Exists(TempFolder() + "/outside"));

    // An empty environment has no data folder.
    App::SetEnvironment({});
    EXPECT_THROW(GetFiles(), std::logic_error);  // not those of the root folder
    App::SetEnvironment(options.environment);
}

}  // namespace
}  // namespace dralm
