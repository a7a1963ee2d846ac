/*
 * Tests how the game starts, saves and ends. Some tests boot it inside the test process and look
 * at the player, the saved slots and the events gathered by Hear. Others fork the real program on
 * a temporary data folder, wait until its log tells that the save is loaded, end it with SIGTERM
 * and then read what it left behind.
 */
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/startup/CrashReporter.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "frame/events/EventManager.h"
#include "frame/events/PopoutEvents.h"
#include "frame/pools/ObjectManager.h"
#include "frame/resources/AssetBundleManager.h"
#include "progress/items/UpdateItemCountArgs.h"
#include "progress/save/GameSaver.h"
#include "progress/save/GameSaverStorage.h"
#include "progress/save/SaveSerializer.h"
#include "progress/shop/ShopDataHelper.h"
#include "support/GameTest.h"
#include "tables/loading/DataLoader.h"

namespace dralm {
namespace {

class StartUpTest : public GameTest {
protected:
    // Gathers the events of one kind in heard, in the order of their arrival. The tests call it
    // once the game has booted, and again for each restarted game that they listen to.
    void Hear(EEventType key) {
        GameSystem::EventMgr()->AddListener(key, {this, [this](const EventPtr& event) {
                                                      heard.push_back(event);
                                                      return true;
                                                  }});
    }

    /// No sound device, wherever the test runs.
    static constexpr const char* Silent = "ALSOFT_DRIVERS=null";
    // Two variables, which StartProgram splits at the space: OpenAL may use ALSA alone, and ALSA
    // gets an empty configuration.
    static constexpr const char* DeviceMissing = "ALSA_CONFIG_PATH=/dev/null ALSOFT_DRIVERS=alsa";

    /// Starts the real program on the test's data folder, with the sound variables given; what it
    /// prints as errors goes to the file `errors` when one is named.
    pid_t StartProgram(const std::string& errors = "", const std::string& sound = Silent) {
        // The program is looked for beside the running test binary, so the working directory does
        // not matter.
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("dralm");
        // Going through env sets the variables for the child alone and leaves the test's own
        // environment as it is.
        std::vector<std::string> words{"env", "XDG_DATA_HOME=" + TempFolder(),
                                       "SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0"};
        for (const std::string& variable : Split(sound, " ")) {
            words.push_back(variable);
        }
        words.push_back(program);
        // execvp wants a null-terminated array of char pointers. These point into the strings of
        // words, so words must not grow once this is filled.
        std::vector<char*> arguments;
        for (std::string& word : words) {
            arguments.push_back(word.data());
        }
        arguments.push_back(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            if (!errors.empty()) {
                // Done after the fork, so the test's own error stream stays where it was. O_TRUNC
                // drops what an earlier run left in the file.
                dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
            }
            execvp("env", arguments.data());
            // Reached only when execvp fails. _exit skips the exit handlers and buffers copied
            // from the test process; 127 is the shell's usual code for a command that was not
            // found.
            _exit(127);
        }
        EXPECT_GT(child, 0);
        return child;
    }

    /// Starts the real program and waits until it has loaded the save.
    pid_t StartProgramUntilLoaded(const std::string& errors = "",
                                  const std::string& sound = Silent) {
        const std::string log = App::DataFolder() + "/Debug.log";
        // A log from an earlier run would already hold the awaited line and end the wait too soon.
        std::filesystem::remove(log);
        const pid_t child = StartProgram(errors, sound);
        int status = 0;
        while (Files::Read(log).value_or("").find("加载游戏数据记录") == std::string::npos) {
            // With WNOHANG the result is 0 while the child runs. Anything else means that it is
            // gone, and the awaited line might never come.
            if (waitpid(child, &status, WNOHANG) != 0) {
                ADD_FAILURE() << "it ended early: " << status;
                return child;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return child;
    }

    /// Ends the program as a shutdown would.
    static void Terminate(pid_t child) {
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        // A raw status of 0 means a normal exit with code 0. Death by the signal itself would give
        // another value, so the program has to handle SIGTERM.
        EXPECT_EQ(status, 0);
    }

    void RunProgramUntilTerminated() { Terminate(StartProgramUntilLoaded()); }

    std::vector<EventPtr> heard;
};

TEST_F(StartUpTest, LoadsThePlayerAndSavesOnPauseAndOnQuit) {
    Boot();
    EXPECT_NE(GameRoot::CurState(), EGameStateType::Root);
    EXPECT_FALSE(ShopDataHelper::GetShopItems(EShopType::Role).empty());
    EXPECT_TRUE(Player().m_soldierMgr.m_infantry.IsUnlocked());

    Player().SetPlayerName("Ada");
    engine->Pause();
    // Read from storage while the game still runs, so the pause alone must have written it.
    EXPECT_EQ(GameSaverStorage::Load().m_playerName, "Ada");
    engine->Resume(1);
    Player().AddItem(EItemId::Gold, 70);
    // Loading again in a running game must not bring back the save from the pause: the 70 gold
    // added since then has to last until the restart.
    GameSaver::Instance().Load();
    Restart();
    Boot();
    EXPECT_EQ(Player().GetItemCount(EItemId::Gold), 70);
}

TEST_F(StartUpTest, TheManagersAreReadyBeforeTheSaveIsLoaded) {
    bool wereReady = false;
    // Added before the boot, because the line that it waits for is logged during it.
    Log::Written().Add(this, [&](const std::string& message, const std::string&, LogKind) {
        if (message.ends_with("加载游戏数据记录")) {
            wereReady = AssetBundleManager::Existing() && ObjectManager::Existing();
        }
    });
    Boot();
    EXPECT_TRUE(wereReady);
}

TEST_F(StartUpTest, OnlyCurrencyChangesThatHappenAreAnnounced) {
    Boot();
    Hear(EEventType::UpdateItemCount);
    const ObjItem reward(EItemId::Gold, 2);
    Player().AddItem(&reward);
    Player().AddItem(EItemId::Gold, 1);
    EXPECT_FALSE(Player().ReduceItem(EItemId::Gold, 5));
    EXPECT_TRUE(Player().ReduceItem(EItemId::Gold, 3));
    // The gold goes to 2, then 3, stays there when 5 are refused, and ends at 0. Two events are
    // expected, with counts 3 and 0, so the gain handed over as an ObjItem is not announced.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(EventAs<UpdateItemCountArgs>(heard[0])->m_itemCount, 3);
    EXPECT_EQ(EventAs<UpdateItemCountArgs>(heard[1])->m_itemCount, 0);
}

TEST_F(StartUpTest, TimeInTheBackgroundEarnsOfflineIncome) {
    Boot();
    Hear(EEventType::OfflineReward_Show);
    engine->Pause();
    // An hour away, in seconds.
    engine->Resume(3600);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_GT(Player().m_offline.RewardCount(), 0);
}

TEST_F(StartUpTest, AnUnwritableDataFolderShowsATipAndPlayGoesOn) {
    ExpectError("保存主存档失败");
    ExpectError("Not a directory");
    std::filesystem::remove_all(App::DataFolder());
    // With a plain file in the folder's place, a write below that path fails.
    Files::Replace(App::DataFolder(), "a file in the folder's place stops even the superuser");
    Boot();
    Hear(EEventType::ShowPopout);
    Player().SetPlayerName("Ada");
    engine->Pause();
    engine->Resume(1);
    RunSeconds(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(EventAs<ShowTipsArgs>(heard[0])->m_tipsContent, "保存主存档失败!!!!");

    // Once the file is gone, the next pause must be able to save again, including the name set
    // while saving failed.
    std::filesystem::remove(App::DataFolder());
    engine->Pause();
    EXPECT_EQ(GameSaverStorage::Load().m_playerName, "Ada");
}

TEST_F(StartUpTest, ARunOnADamagedTableKeepsBothSlotsAsTheyWere) {
    ExpectError("can not Deserialize file");
    ExpectError("有内容表未能读取");
    ExpectError("is skipped");  // the heroes' shop entries, without ROLE
    const auto slots = [] {
        // Both slots are compared as raw bytes. A missing file gives an empty optional, so a slot
        // that appears or vanishes counts as a change too.
        const std::string main = App::DataFolder() + "/SaveData_1";
        return std::pair(Files::Read(main), Files::Read(main + "_BackUp"));
    };
    // All that the player keeps, apart from the clock.
    const auto progress = [] {
        // A copy, so clearing the time does not touch the player.
        Storage_Player record(Player());
        record.m_time = {};
        return JsonSaveSerializer().Serialize(ToSaveValue(record));
    };
    Boot();
    // Wins two levels, then upgrades a soldier and picks a hero, so that each of the tables
    // damaged below has progress that depends on it.
    for (const int level : {3010101, 3010102}) {
        Player().OnEnterLevel(level);
        Player().OnCompletedLevel(level);
        Player().m_levelMgr.UnlockAfterWin();
    }
    Player().m_soldierMgr.m_infantry.Upgrade();
    Player().UnlockRole(2020103);
    Player().m_roleMgr.SelectRole(2020103);
    Restart();
    Boot();
    const std::string kept = progress();
    Restart();
    // Read after the restart, so that whatever the quit wrote is included.
    auto saved = slots();

    // Each of these carries some of that progress: levels and chapters, a step, the hero in use.
    for (const std::string table : {"LEVEL", "UPGRADE_INFANTRY", "ROLE"}) {
        SCOPED_TRACE(table);
        const std::string file = DataLoader::AssetFile(table);
        const std::string whole = Files::Read(options.environment.assetFolder + "/" + file).value();
        // Cutting off the last byte is enough to make the table unreadable.
        WriteAsset(file, whole.substr(0, whole.size() - 1));
        Restart();
        Boot();
        Hear(EEventType::ShowPopout);
        // A starting value, so that the check below counts what is logged after the boot.
        const int refusals = CountLogged("有内容表未能读取");
        // Two pauses ask for two saves, yet the refusal is to be logged once and shown in one tip.
        for (int pause = 0; pause < 2; ++pause) {
            engine->Pause();
            engine->Resume(1);
        }
        RunSeconds(1);
        EXPECT_EQ(CountLogged("有内容表未能读取") - refusals, 1);
        std::vector<std::string> tips;
        // The exchange empties heard for the next table.
        for (const EventPtr& event : std::exchange(heard, {})) {
            tips.push_back(EventAs<ShowTipsArgs>(event)->m_tipsContent);
        }
        EXPECT_EQ(tips, std::vector<std::string>{"保存主存档失败!!!!"});
        Restart();  // a quit
        EXPECT_TRUE(slots() == saved) << "a slot was written";

        // With the table whole again, the old progress must come back. This run ends with a
        // restart of its own, so the slots are read anew to serve as the standard for the next
        // table.
        WriteAsset(file, whole);
        Restart();
        Boot();
        EXPECT_EQ(progress(), kept);
        Restart();
        saved = slots();
    }
}

TEST_F(StartUpTest, TheRealProgramKeepsItsStateWhenItIsTerminated) {
    // The program gets the temporary folder as XDG_DATA_HOME and keeps its data in dralm below it.
    // Naming the same folder here lets the test read the program's saves.
    options.environment.dataFolder = TempFolder() + "/dralm";
    Restart();
    RunProgramUntilTerminated();
    const Storage_Player first = GameSaverStorage::Load();
    // The exit time is the base of the clock set below, so a zero would make the rest meaningless.
    ASSERT_NE(first.m_time.m_exitTimeStamp, 0);

    // A day is played in between, a week earlier, so that the second run has something to keep.
    options.wallClock = DateTime::Epoch().AddSeconds(first.m_time.m_exitTimeStamp).AddDays(-7);
    Restart();
    Boot();
    Player().AddItem(EItemId::Gold, 70);
    Restart();

    RunProgramUntilTerminated();
    const Storage_Player second = GameSaverStorage::Load();
    // The first run counts one login day, the day played a week back the second, and the last run
    // the third.
    EXPECT_EQ(second.m_time.m_totalLoginDays, 3);
    EXPECT_EQ(second.m_bag.m_items.at(0).m_count, 70);
}

TEST_F(StartUpTest, ASecondCopyOnTheSameDataFolderEndsAtOnceAndWritesNothing) {
    options.environment.dataFolder = TempFolder() + "/dralm";
    Restart();
    RunProgramUntilTerminated();  // so that there are slots and preferences to keep
    const pid_t first = StartProgramUntilLoaded();
    // Maps each file name in the data folder to its contents, for a comparison before and after
    // the second copy.
    const auto files = [] {
        std::map<std::string, std::string> contents;
        for (const auto& entry : std::filesystem::directory_iterator(App::DataFolder())) {
            contents[entry.path().filename()] = Files::Read(entry.path()).value_or("");
        }
        return contents;
    };
    // Gives the first copy time to finish the writes that follow its loading, which would
    // otherwise look like the second copy's.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto before = files();

    const std::string errors = TempFolder() + "/errors";
    const pid_t second = StartProgram(errors);
    int status = 0;
    // Waits up to 500 times 20 ms, about ten seconds, for the second copy to end by itself.
    for (int wait = 0; wait < 500 && waitpid(second, &status, WNOHANG) == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A copy that ended was collected by the loop, so kill finds no such process. If kill
    // succeeds, the copy is still running and has to be collected here.
    if (kill(second, SIGKILL) == 0) {
        waitpid(second, &status, 0);
        ADD_FAILURE() << "the second copy ran on";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(Files::Read(errors), "Dralm cannot start: another copy is already running on the "
                                   "data folder " +
                                       App::DataFolder() + "\n");
    auto after = files();
    // The first copy goes on writing its log meanwhile; the second must not have begun it anew.
    EXPECT_THAT(after.at("Debug.log"), testing::StartsWith(before.at("Debug.log")));
    // Equal sizes, together with a lookup of each earlier name, mean that no file came or went.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before) {
        EXPECT_TRUE(name == "Debug.log" || after.at(name) == bytes) << name << " was written";
    }
    Terminate(first);

    // With the first copy gone, the folder is free again.
    RunProgramUntilTerminated();
}

TEST_F(StartUpTest, WithoutASoundDeviceTheRealProgramSaysSoInOneLine) {
    options.environment.dataFolder = TempFolder() + "/dralm";
    Restart();
    const std::string errors = TempFolder() + "/errors";
    Terminate(StartProgramUntilLoaded(errors, DeviceMissing));
    // The whole output is compared, so a further line from the sound library would fail the test
    // as well.
    EXPECT_EQ(Files::Read(errors), "Dralm plays without sound: there is no sound device\n");

    Terminate(StartProgramUntilLoaded(errors));
    // The same file was truncated for this run, so empty means that the silent driver brought no
    // complaint.
    EXPECT_EQ(Files::Read(errors), "");
}

TEST_F(StartUpTest, AFatalSignalLeavesAStackTrace) {
    Boot();
    // The abort happens in a child process that EXPECT_EXIT starts. The report that the child
    // leaves on disk is then read here, in the process that lives on.
    EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");
    const std::string report = Files::Read(CrashReporter::ReportPath()).value_or("");
    EXPECT_THAT(report, testing::HasSubstr("crashed: Aborted"));
    // A stack frame that names the test binary shows that the report holds a trace and not just
    // its headline.
    EXPECT_THAT(report, testing::HasSubstr("dralm-tests("));
}

TEST_F(StartUpTest, TheBootNeedsTheAppObject) {
    ExpectError("Game Obj _AppObject is not exist! Exit this game");
    // Neither object is the _AppObject that the boot asks for. Kept is there for comparison, as an
    // object that outlives its scene.
    AddScene("[{name: Boot, SetupGame: {}}, {name: Kept, DontDestroyScript: {}}]");
    WriteScene("Next", "[{name: Other}]");
    RunFrames();
    Scenes::Load("Next");
    RunFrames(2);
    // Boot must go with its scene, while Kept shows that the load does spare objects marked to
    // stay.
    EXPECT_FALSE(Scenes::FindObject("Boot"));
    EXPECT_TRUE(Scenes::FindObject("Kept"));
}

}  // namespace
}  // namespace dralm
