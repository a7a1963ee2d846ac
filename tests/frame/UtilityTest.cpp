/*
 * Checks the utility functions for text, keys, object trees, geometry and time, then the debug
 * lines and the screen capture. Most tests give a function an input at its edge and compare the
 * exact result: a character that does not fit, an embedded zero byte, an empty vector, a time that
 * has just passed. Only the capture opens a window, because it renders a picture, and reads the
 * file back to look at single pixels.
 */
#include "frame/utilities/Utility.h"

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/App.h"
#include "engine/platform/Window.h"
#include "engine/render/DebugLines.h"
#include "frame/clock/GameTime.h"
#include "frame/editing/GizmosEx.h"
#include "frame/utilities/LayerAndTagNames.h"
#include "frame/utilities/ScreenCapture.h"
#include "support/EngineTest.h"

namespace dralm {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

using UtilityTest = EngineTest;

TEST_F(UtilityTest, TextsAreCutByColumnsAndNeverInsideACharacter) {
    // A Chinese character takes two columns, so in three columns 中 fits and 文 does not. The dots
    // take three of the seven columns and leave abcd. A text that fits gets no dots, and a
    // negative width gives nothing, not even dots.
    const struct {
        const char* text;
        int columns;
        const char* cut;
        const char* withDots;
    } cases[] = {
        {"中文abc", 4, "中文", "中..."},
        {"中文abc", 3, "中", "..."},
        {"abcdefghij", 7, "abcdefg", "abcd..."},
        {"abcé", 4, "abcé", "abcé"},
        {"a😀bcd", 4, "a", "a..."},
        {"abc", -1, "", ""},
    };
    for (const auto& [text, columns, cut, withDots] : cases) {
        EXPECT_EQ(Utility::GetCutString(text, columns), cut);
        EXPECT_EQ(Utility::GetCutStringEx(text, columns), withDots);
    }
    // Counting stops at the zero byte: two letters and one wide character make 4. The s suffix
    // keeps that byte and what follows in the string.
    EXPECT_EQ(Utility::GetStringVisualLength("ab中\0cd"s), 4);
}

TEST_F(UtilityTest, TextConversions) {
    // The four-byte emoji is dropped, the three-byte heart stays, and what follows the zero byte
    // is left over from an older text.
    EXPECT_EQ(Utility::TdrBytesToString("o😀k❤\0old"s), "ok❤");
    std::string field = "xyz";
    // Overwrites the first two bytes and nothing more: the z stays and no terminator is added. The
    // field keeps its size, so four characters for three bytes throw.
    Utility::StringToTdrBytes(field, "ab");
    EXPECT_EQ(field, "abz");
    EXPECT_THROW(Utility::StringToTdrBytes(field, "long"), std::length_error);
    // Tags go only as complete pairs of brackets; the stray ] in front and the unclosed [open
    // stay.
    EXPECT_EQ(Utility::RemoveTextColorTag("][ff0000][b]Hit[-]! [open"), "]Hit! [open");
    // 0.5 * 255 is 127.5 and is cut to 127, 7f. Alpha is left out.
    EXPECT_EQ(Utility::ToHexColor({1, 0.5f, 0, 0.3f}), "#ff7f00");

    std::vector<std::string> labels;
    // Codes and labels pair up in order, so 37 is Percent and 97 a capital A.
    for (const int code : {33, 37, 48, 96, 97, 266, 271, 272, 275, 305, 308, 325}) {
        labels.push_back(Utility::GetKeyString(static_cast<KeyCode>(code)));
    }
    EXPECT_EQ(Join(labels, " "),
              "! Percent 0 ` A Keypad. KeypadEnter Keypad= → RightControl LAlt MidMouse");
    // Both sides take the position of this very line, so the call and __LINE__ must not be wrapped
    // onto different lines.
    EXPECT_EQ(Utility::GetCodePos(), __FILE__ ": " + std::to_string(__LINE__));
    // The star also accepts an empty text, for a machine without an address to report.
    EXPECT_THAT(Utility::GetMacAddress(), testing::MatchesRegex("([0-9A-F]{2})*"));
    EXPECT_EQ(GameLayerManager::GetLayerName(EGameLayer::Floor), "Floor");
    EXPECT_THROW(GameTagManager::GetTagName(static_cast<EGameTag>(7)), std::out_of_range);
}

TEST_F(UtilityTest, TreesAreWalkedDepthFirstAsTheyWereAtTheFirstStep) {
    AddScene("[{name: A, children: [{name: B, active: false, children: [{name: C}]}, {name: D}]}]");
    // Takes the enumerator by value and goes on from where it stands, so an object already reached
    // is not named again.
    const auto rest = [](TreeEnumerator walk) {
        std::string names;
        while (walk.MoveNext()) {
            names += walk.Current()->Name();
        }
        return names;
    };
    TreeEnumerator begun = Utility::GetStageObjTreeEnumerator(&Object("A"));
    const TreeEnumerator waiting = Utility::GetStageObjAllChildEnumerator(&Object("A"));
    // The first step fixes the list and stands on A. E, created afterwards, is therefore missing
    // from this walk but found by the other, which has yet to start and leaves out A itself. The
    // inactive B and its child are walked too.
    ASSERT_TRUE(begun.MoveNext());
    SceneObject::Create("E", &Object("A"));
    EXPECT_EQ(rest(begun), "BCD");
    EXPECT_EQ(rest(waiting), "BCDE");

    std::string path;
    // Starts with D inside to show that the chain is replaced, not added to.
    Utility::Objects chain{&Object("D")};
    EXPECT_EQ(Utility::GetStageObjRoot(&Object("C"), path), &Object("A"));
    EXPECT_EQ(path, "A/B/C/");
    Utility::GetStageObjRoot(&Object("B"), chain);
    EXPECT_EQ(chain, (Utility::Objects{&Object("A"), &Object("B")}));
    EXPECT_FALSE(Utility::GetStageObjectForName(&Object("A"), "C"));
    EXPECT_TRUE(Utility::GetStageObjectForName(&Object("A"), "D"));
}

TEST_F(UtilityTest, Geometry) {
    // Clockwise counts as positive, so a turn from +x to +y is -90. A vector without length gives
    // 0.
    EXPECT_FLOAT_EQ(Utility::VectorAngle({1, 0}, {0, 1}), -90);
    EXPECT_FLOAT_EQ(Utility::VectorAngle({1, 0}, {0, -1}), 90);
    EXPECT_EQ(Utility::VectorAngle({1, 0}, {}), 0);
    // The point is stretched until z is 8: a factor of 8 / 4 = 2 for x and y as well.
    EXPECT_EQ(Utility::GetCastPosition({1, 2, 4}, 8), Vec3(2, 4, 8));
    AddScene(R"([{name: Disc, position: [5, 0, 0], scale: 2,
                  MeshRenderer: {model: ShowRooms/Pedestal}}])");
    // The height of 3 is multiplied by the object's scale of 2 and laid along z, which gives 6.
    const Vec3 head = Utility::GetBodyHeadPos(&Object("Disc").GetTransform(), 3);
    EXPECT_LT(glm::distance(head, Vec3(5, 0, 6)), 0.3f);
}

TEST_F(UtilityTest, ServerTimeAndCountdowns) {
    // The two conversions must undo each other over the whole unsigned range, both ends included.
    for (const std::uint32_t time : {0u, 1'900'000'000u, UINT32_MAX}) {
        EXPECT_EQ(Utility::LocalTimeToServerTime(Utility::ServerTimeToLocalTime(time)), time);
    }
    // Hours run on past 24: 27 * 3600 + 46 * 60 + 40 = 100000.
    EXPECT_EQ(Utility::ConvertTimeStr(100000), "27:46:40");
    // TimeLeft names the largest unit alone, so the odd hour is lost; TimeLeft2 keeps the
    // remainder and leaves out the days when there are none.
    EXPECT_EQ(GameTime::TimeLeft(25h), "1天");
    EXPECT_EQ(GameTime::TimeLeft(3600), "1小时");
    EXPECT_EQ(GameTime::TimeLeft(59min), "小于1小时");
    EXPECT_EQ(GameTime::TimeLeft2(26h + 3min + 4s), "1天02:03:04");
    EXPECT_EQ(GameTime::TimeLeft2(2h + 3min + 4s), "02:03:04");

    // Server time 0 is 08:00 here, eight hours ahead of UTC.
    GameTime::RefreshDelta(0);  // a Thursday
    EXPECT_EQ(GameTime::Now(), DateTime(1970, 1, 1, 8));
    EXPECT_EQ(GameTime::TimeLeft(4, 11h), "3小时");
    // 07:00 on Thursday passed an hour ago, so the next one is 6 days and 23 hours away. Day 0 is
    // Sunday, three days after Thursday.
    EXPECT_EQ(GameTime::TimeLeft(4, 7h), "6天");
    EXPECT_EQ(GameTime::TimeLeft(0, 8h), "3天");
}

TEST_F(UtilityTest, AidsKeepTheirWorldSizeAndPutThePenBack) {
    AddScene("[{name: Node, position: [10, 0, 0], rotation: [0, 90, 0], scale: 4}]");
    const Color red{1, 0, 0};
    GizmosEx::DrawWireCube(&Object("Node").GetTransform(), {2, 4, 6}, red);
    ASSERT_EQ(DebugLines::All().size(), 12u);
    for (const DebugLines::Line& line : DebugLines::All()) {
        // Half of {2, 4, 6} is (1, 2, 3), and the quarter turn about y swaps x and z. The node's
        // scale of 4 must not show.
        EXPECT_LT(glm::distance(glm::abs(line.to - Vec3(10, 0, 0)), Vec3(3, 2, 1)), 1e-4f);
        EXPECT_EQ(line.color, red);
    }
    // Drops the cube's lines, so the count below is the circle's alone.
    RunFrames();
    GizmosEx::DrawWireCircle({}, 1);
    ASSERT_EQ(DebugLines::All().size(), 63u);
    EXPECT_EQ(DebugLines::All().back().to, Vec3(1, 0, 0));
    // The cube was red; the circle gets the default colour because the cube put the former one
    // back.
    EXPECT_EQ(DebugLines::All().back().color, Color());
}

TEST_F(UtilityTest, ACaptureOpensAsAJpegOfTheScene) {
    // Has to live as long as the test renders. Its size differs from the capture's, so the picture
    // cannot just be the window's content.
    const Window window({.width = 90, .height = 160, .hidden = true});
    AddScene(R"([{tag: MainCamera, position: [0, 4.5, -20],
                  Camera: {clear: Color, background: "#0000FF"}},
                 {MeshRenderer: {model: Figures/Slime, team: "#FF0000"}}])");
    const ScreenCapture& tool = ScreenCapture::Instance();
    const Bitmap capture = tool.CreateScreenCapture(Camera::Main(), 96, 64);
    // The capture sets a target on the camera and must take it away again, or later frames would
    // not reach the window.
    EXPECT_FALSE(Camera::Main()->TargetTexture());

    const std::string path = tool.SaveCapture(&capture);
    EXPECT_EQ(path, App::DataFolder() + "/Capture.jpg");
    const std::string file = Files::Read(path).value();
    // These three bytes open a JPEG file.
    EXPECT_TRUE(file.starts_with("\xFF\xD8\xFF"));
    const Bitmap opened = Bitmap::Decode(file);
    ASSERT_EQ(Vec2(opened.width, opened.height), Vec2(96, 64));
    // Rows count from the top, so 45 of 64 lies in the lower half. The colours are compared with a
    // margin, as lighting and JPEG change the exact values.
    EXPECT_GT(opened.ColorAt(48, 45).r, opened.ColorAt(48, 45).b + 60);  // the slime, below
    EXPECT_GT(opened.ColorAt(48, 18).b, opened.ColorAt(48, 18).r + 200);

    EXPECT_TRUE(Files::Exists(tool.SaveCaptureFile(&capture, "a.jpg", "shots/")));
    EXPECT_TRUE(tool.DeleteCaptureFile(path));
    ExpectError("截图路径不对！ " + path);
    // The file went with the first call, so the second logs the path and returns false.
    EXPECT_FALSE(tool.DeleteCaptureFile(path));
    ExpectError("截图不存在！");
    EXPECT_EQ(tool.SaveCapture(nullptr), "");
    ExpectError("截图转换JPG格式出错！");
    // A bitmap without pixels fails in the conversion, with another message than a null pointer;
    // both give an empty path.
    const Bitmap empty;
    EXPECT_EQ(tool.SaveCapture(&empty), "");
}

}  // namespace
}  // namespace dralm
