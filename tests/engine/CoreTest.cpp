/*
 * Checks the engine's base pieces one at a time: object handles and events, text formatting and
 * parsing, rotations and dates, and then the files, folder lock and preferences that keep data on
 * disk. The file tests work in folders below TempFolder(), and two of them fork a second process
 * to meet real contention. Preferences are checked across Restart(), which makes them read their
 * file again. ExpectError comes before the step that logs the error, and CountLogged counts how
 * often a message was logged.
 */
#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Preferences.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using CoreTest = EngineTest;

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST_F(CoreTest, AHandleDoesNotFollowItsSlotToANewObject) {
    auto first = std::make_unique<Counter>();
    const Ref<Counter> handle = first.get();
    first.reset();
    // Created only after the first object has died, so that it may take over the freed slot. The
    // handle must stay dead even then, and using it throws instead of reaching this object.
    const Counter second;
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), std::logic_error);
}

TEST_F(CoreTest, AnEventSkipsDeadListenersAndSurvivesThrowingOnes) {
    Event<int> event;
    auto doomed = std::make_unique<Counter>();
    Counter removed;
    Counter kept;
    // Destroys the next listener while the event is being raised, so that one is alive when Raise
    // begins and dead when its turn comes.
    event.Add([&](int) { doomed.reset(); });
    event.Add(doomed.get(), &Counter::Add);
    event.Add([](int) { throw std::runtime_error("slip"); });
    // Stands behind the listener that throws, so its total reaches 5 only if Raise carries on
    // after the exception.
    event.Add(&kept, &Counter::Add);
    event.Add(&removed, &Counter::Add);
    event.Remove(&removed, &Counter::Add);
    ExpectError("slip");
    event.Raise(5);
    EXPECT_EQ(kept.total, 5);
    EXPECT_EQ(removed.total, 0);
}

TEST(FormatTest, PrintsValuesAndRefusesMalformedFormats) {
    // A doubled brace prints one brace, so "{{{0:D2}}}" is a brace, the 7 as 07 and a brace. D3
    // counts digits without the sign, which makes -5 into -005.
    EXPECT_EQ(Format("{1}{{{0:D2}}} {2:d3}", 7, "a", -5), "a{07} -005");
    // The sum 0.1 + 0.2 is 0.30000000000000004 as a double, and 0.1f is not exactly 0.1 either;
    // both print in their short form.
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, LogKind::Warning, 0.1f, 0.1 + 0.2),
              "True Warning 0.1 0.3");
    EXPECT_EQ(Format("{0} {1:F1} {2:00} {3:0.##} {4:x2}", 14.0, -0.01, 3, 2.5, 10),
              "14 0.0 03 2.5 0a");
    // In turn: an index beyond the single argument, a brace left open, a closing brace alone, an
    // index that is no number, and a format letter that is not known.
    for (const char* format : {"{1}", "{0", "}", "{x}", "{0:Q}"}) {
        EXPECT_THROW(Format(format, 1), std::invalid_argument) << format;
    }
}

TEST(StringsTest, ParsesWholeTextsAndCutsBetweenCharacters) {
    EXPECT_EQ(ParseDouble(" +1.5 "), 1.5);
    // A comma is no decimal point, trailing letters spoil the whole text, and 1e999 is beyond the
    // range of a double.
    for (const char* text : {"", "1,5", "1x", "nan", "1e999"}) {
        EXPECT_FALSE(ParseDouble(text)) << text;
    }
    EXPECT_EQ(Utf16Length("a石😀"), 4);
    // The emoji takes two UTF-16 units, so the text has 1 + 1 + 2 = 4. A limit of 3 would split
    // that pair, and the prefix stops after 2 units.
    EXPECT_EQ(Utf16Prefix("a石😀", 3), "a石");
    // The last two bytes begin a character of three bytes that never ends; together they become
    // one replacement character.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("é😀\xE7\x9F")), "é😀\uFFFD");
}

TEST(MathTest, FollowsTheAxesAndSaturates) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({50, 200, 10})), Vec3(50, 200, 10)), 1e-3f);
    // Looking down is a positive pitch: one along +x and one down gives 45 degrees of pitch and 90
    // of yaw.
    EXPECT_LT(glm::distance(ToEuler(LookRotation({1, -1, 0})), Vec3(45, 90, 0)), 1e-3f);
    // Opposite directions leave the axis of the turn open, yet the result must still be 30 degrees
    // away from the start.
    EXPECT_NEAR(AngleBetween(RotateTowards(Axis::Forward, -Axis::Forward, 30), Axis::Forward), 30,
                1e-2);
    EXPECT_EQ(RoundToInt(2.5), 2);
    // The value is far beyond an int, where a plain cast would be undefined behaviour.
    EXPECT_EQ(FloorToInt(3.4e38), 2147483647);
    EXPECT_EQ(RandomSource().Range(4, 4), 4);
}

TEST(DateTimeTest, KnowsTheCalendar) {
    const DateTime leapDay = DateTime::Epoch().AddSeconds(1709210096.25);
    EXPECT_EQ(leapDay.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2024-02-29 12:34:56.250");
    // 31 days of January and 29 of February. The weekday below counts from Sunday as 0, so 4 is
    // Thursday.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(DateTime::Epoch().Ticks(), 621355968000000000);
    EXPECT_EQ(leapDay.AddSeconds(1e300).Year(), 9999);
}

TEST_F(CoreTest, TwoProcessesReplacingOneFileEachWriteWholeAndNeverFail) {
    const std::string folder = TempFolder() + "/writers";
    const std::string path = folder + "/shared";
    // The two texts differ in letter and length, so a mixed or shortened file equals neither of
    // them.
    const std::string childBytes(3000, 'c');
    const std::string parentBytes(1000, 'p');
    const auto replaceOften = [&](const std::string& bytes) {
        int failures = 0;
        for (int round = 0; round < 300; ++round) {
            try {
                Files::Replace(path, bytes);
            } catch (const std::system_error&) {
                ++failures;
            }
            // A missing file reads as empty here, which counts as a failure like any other wrong
            // content.
            const std::string read = Files::Read(path).value_or("");
            failures += read != childBytes && read != parentBytes;
        }
        return failures;
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit keeps the child from running the test runner's own exit work a second time. An
        // exit status holds only 8 bits, so the cap keeps a count such as 256 from coming out as
        // 0.
        _exit(std::min(replaceOften(childBytes), 100));
    }
    EXPECT_EQ(replaceOften(parentBytes), 0);
    int status = 0;
    // The parent has done its own rounds by now, so the writes could overlap. The child must be
    // gone before the folder is counted, or a temporary file still in use would be seen.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child failed: " << status;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1)
        << "a temporary file was left";
}

TEST_F(CoreTest, OnlyTheTemporaryFilesOfWritesAreLeftovers) {
    const std::string folder = TempFolder() + "/left";
    const std::vector<std::string> leftovers{"SaveData_1.tmp-4242-1", "preferences.json.tmp-7-12"};
    // Each name misses the pattern of a name, ".tmp-", a number, a dash and a number: one number
    // is absent, is no number or is empty, nothing stands in front, or more text follows.
    const std::vector<std::string> kept{"SaveData_1",    "SaveData_1.tmp-4242",
                                        "notes.tmp-1-x", "notes.tmp--1",
                                        ".tmp-1-2",      "notes.tmp-1-2.unreadable-1"};
    for (const std::string& name : leftovers) {
        Files::Replace(folder + "/" + name, name);
    }
    for (const std::string& name : kept) {
        Files::Replace(folder + "/" + name, name);
    }
    Files::RemoveLeftovers(folder);
    for (const std::string& name : leftovers) {
        EXPECT_FALSE(Files::Exists(folder + "/" + name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(Files::Read(folder + "/" + name), name);
    }
}

TEST_F(CoreTest, FilesSetAsideAreNumberedInTheOrderOfSettingAside) {
    const std::string path = TempFolder() + "/aside/notes";
    const auto setAside = [&](const std::string& bytes) {
        Files::Replace(path, bytes);
        Files::MoveAside(path);
    };
    // Not copies of the path: another name, or no number that MoveAside would give.
    for (const char* other : {"notes.unreadable-", "notes.unreadable-2a", "notes.unreadable--5",
                              "notes.unreadable-0", "notebook.unreadable-9", "notes"}) {
        Files::Replace(TempFolder() + "/aside/" + other, other);
    }
    setAside("first");
    setAside("second");
    // Leaves copies 2 and 7. The next one becomes 8, one above the highest, and does not fill the
    // gap at 1, so a higher number means a later copy.
    std::filesystem::rename(path + ".unreadable-1", path + ".unreadable-7");
    setAside("third");
    EXPECT_EQ(Files::MovedAside(path),
              (std::vector<std::string>{path + ".unreadable-8", path + ".unreadable-7",
                                        path + ".unreadable-2"}));
    EXPECT_EQ(Files::Read(path + ".unreadable-8"), "third");

    // A number that cannot go higher gives way to the first that is free, and overwrites nothing.
    std::filesystem::rename(path + ".unreadable-8", path + ".unreadable-2147483647");
    setAside("fourth");
    EXPECT_EQ(Files::Read(path + ".unreadable-1"), "fourth");
    EXPECT_EQ(Files::Read(path + ".unreadable-2147483647"), "third");
}

TEST_F(CoreTest, ADataFolderIsHeldByOneProcessUntilItDiesHoweverItDies) {
    const std::string folder = TempFolder() + "/held";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const DataFolderLock lock(folder);
        const char held = lock.IsHeld() ? 'y' : 'n';
        [[maybe_unused]] const auto told = write(ready[1], &held, 1);
        // Keeps the lock until the parent kills this process. The byte written before tells the
        // parent, which waits in read, that the lock has been tried.
        pause();
        _exit(0);
    }
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_THROW(DataFolderLock{folder}, DataFolderLock::Taken);
    EXPECT_THROW(DataFolderLock{folder + "/"}, DataFolderLock::Taken);  // the same folder

    // SIGKILL cannot be caught, so the holder's destructor never runs and the lock has to go with
    // the process. Waiting makes sure that it has ended before the folder is tried again.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    {
        const DataFolderLock next(folder);
        EXPECT_TRUE(next.IsHeld());
    }
    EXPECT_TRUE(DataFolderLock(folder).IsHeld());  // and the next run's, once this one has ended

    // Nothing can be written where a file stands in the folder's place; that run is not held up.
    Files::Replace(TempFolder() + "/file", "");
    EXPECT_FALSE(DataFolderLock(TempFolder() + "/file").IsHeld());
}

TEST_F(CoreTest, PreferencesSurviveARestartAndADamagedFileIsSetAsideAndReadsAsEmpty) {
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "石头");
    Restart();
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // The number was stored as a float, so asking for an int gives the caller's default, even
    // though 1 is whole.
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
    EXPECT_EQ(Preferences::GetString("name"), "石头");

    const std::string file = App::DataFolder() + "/preferences.json";
    Files::Replace(file, "{\"name\": ");
    ExpectError("damaged");
    Restart();
    EXPECT_FALSE(Preferences::Has("name"));
    Preferences::SetInt("volume", 3);
    Restart();
    EXPECT_EQ(Preferences::GetInt("volume"), 3);
    // The damaged text is still there after new preferences have been written to the old path.
    EXPECT_EQ(Files::Read(file + ".unreadable-1"), "{\"name\": ");
}

TEST_F(CoreTest, PreferencesThatCannotBeWrittenAreReportedOnceUntilTheyCanBeAgain) {
    ExpectError("Not a directory");
    const auto blockFolder = [] {
        std::filesystem::remove_all(App::DataFolder());
        Files::Replace(App::DataFolder(), "a file in the folder's place stops even the superuser");
    };
    blockFolder();
    // Four saves fail but only the first is logged. The successful save further down ends that
    // silence, so the next failure brings the count to 2.
    for (int volume = 0; volume < 4; ++volume) {
        Preferences::SetInt("volume", volume);
        EXPECT_FALSE(Preferences::Save());
    }
    EXPECT_EQ(CountLogged("Not a directory"), 1);

    std::filesystem::remove(App::DataFolder());
    EXPECT_TRUE(Preferences::Save());
    blockFolder();
    Preferences::SetInt("volume", 5);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(CountLogged("Not a directory"), 2);
}

TEST_F(CoreTest, PreferencesTooDeepOrTooLargeReadAsDamaged) {
    ExpectError("damaged");
    // Both texts are well-formed JSON: one nests 100,000 arrays, the other holds a string of 3
    // MiB. Only depth and size make them count as damaged.
    for (const std::string& text :
         {R"({"name":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
          R"({"name":")" + std::string(3 << 20, 'x') + R"("})"}) {
        Files::Replace(App::DataFolder() + "/preferences.json", text);
        Restart();
        EXPECT_FALSE(Preferences::Has("name"));
    }
}

}  // namespace
}  // namespace dralm
