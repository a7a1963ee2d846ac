// Runs the real bake on small faulty tables.
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "support/TablesTest.h"
#include "tables/Tables.h"
#include "tables/codec/TolvarDataSerializer.h"
#include "tables/records/LanguageTables.h"

namespace dralm {
namespace {

namespace fs = std::filesystem;

// Writes small content files into a temporary folder, runs the bake program on them as a separate
// process and hands back its error output. Baked reads a table that the last Bake call produced,
// so Bake has to come first.
class TableBake : public EngineTest {
protected:
    /// What the bake says about content that consists of these files.
    std::string Bake(const std::map<std::string, std::string>& files) {
        // Files from an earlier call in the same test would otherwise be baked along with the new
        // ones.
        fs::remove_all(m_root);
        for (const auto& [name, text] : files) {
            fs::create_directories((m_root / "content" / name).parent_path());
            // The temporary stream is closed at the end of this statement, so the text is on disk
            // before the tool starts.
            std::ofstream(m_root / "content" / name) << text;
        }
        // The link leads to the running test program, and the tool is expected in the same folder,
        // whatever the working directory is.
        const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("dralm-bake");
        // The tool gets the content folder and the output folder as arguments. Its error stream
        // goes to a file, because std::system only returns a status.
        const std::string command = Format("'{0}' '{1}/content' '{1}/assets' 2>'{1}/errors'",
                                           tool.string(), m_root.string());
        EXPECT_NE(std::system(command.c_str()), 0);  // most tables are missing
        return Files::Read(m_root / "errors").value_or("");
    }

    template <class TableType> TableType Baked() {
        const fs::path file = m_root / Format("assets/Data/{0}.bytes", TableType::Name);
        // If the bake wrote no such file, value() throws and the test fails here. Tables are read
        // even though the bake reported errors about others.
        return TolvarDataSerializer::Deserialize<TableType>(Files::Read(file).value());
    }

private:
    fs::path m_root = fs::path(TempFolder()) / "bake";
};

TEST_F(TableBake, CellsBecomeTypedColumns) {
    // The sample mixes a comment, Windows line ends, a blank line and columns in an order of their
    // own. A bar separates list elements, a doubled quote stands for one quote, and a backslash
    // followed by n becomes a line break.
    Bake({{"tables/GAME_CONSTANT.csv", "# a comment\r\n"
                                       "INT_ARRAY,ID,DESCRIPTION,STRING_VALUE,FLOAT_VALUE\r\n"
                                       "1|-2,7,\"a, \"\"b\"\"\\nc\",\"\",0.5\r\n"
                                       "\r\n"
                                       ",3,,,\r\n"}});
    const auto table = Baked<GAME_CONSTANT>();
    // The rows keep the order of the file and are not sorted by ID.
    ASSERT_THAT(IdsOf(table.Para), testing::ElementsAre(7, 3));
    const GAME_CONSTANT_DATA& full = *table.Para.At(7);
    EXPECT_THAT(full.INT_ARRAY, testing::ElementsAre(1, -2));
    EXPECT_EQ(full.DESCRIPTION, "a, \"b\"\nc");
    EXPECT_EQ(full.FLOAT_VALUE, 0.5f);
    // A quoted empty cell is a present, empty text, while a cell with nothing in it is an absent
    // one.
    EXPECT_TRUE(full.STRING_VALUE.IsPresent());
    EXPECT_FALSE(table.Para.At(3)->STRING_VALUE.IsPresent());
}

TEST_F(TableBake, TranslationsAreNumberedAndRepeatsDropped) {
    const std::string header = "NAME,TRADITIONAL_CHINESE,ENGLISH\n";
    // The shop table repeats 门 from the items table, and its second file repeats 马 from its first.
    // Both repeats agree with the earlier translation, so they are dropped without a complaint.
    const std::string errors =
        Bake({{"tables/Z_LANGUAGE_ITEMS_NAME.csv", header + "门,門,Door\n"},
              {"tables/Z_LANGUAGE_SHOP_NAME.csv", header + "门,門,Door\n马,馬,Horse\n"},
              {"tables/Z_LANGUAGE_SHOP_NAME.more.csv", header + "马,馬,Horse\n鸟,鳥,Bird\n"}});
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr(".csv")));
    const auto table = Baked<Z_LANGUAGE_SHOP_NAME>();
    // What remains is numbered from 1 without gaps: 马 is 1 and 鸟 is 2.
    ASSERT_EQ(table.Para.size(), 2u);
    EXPECT_EQ(table.Para.At(1)->SIMPLIFIED_CHINESE, "马");
    EXPECT_EQ(table.Para.At(2)->ENGLISH, "Bird");
}

TEST_F(TableBake, FaultsAreNamedWithFileAndLine) {
    // Each row breaks one rule or several. In LEVEL, the second row has the ID 4 after 5, requires
    // 9 instead of the previous ID 5, names the missing chapter 2, and uses soldier 8, whose TYPE
    // is 1 and not 3. Here 门 has two different translations, which is a fault, while an equal
    // repeat would be dropped.
    const std::string errors = Bake({
        {"tables/LEVEL.csv", "ID,REQUIRE,CHAPTER_ID,RED_MAGICIAN\n5,0,1,0\n4,9,2,8\n"},
        {"tables/CHAPTER.csv", "ID,NAME\n1,草原\n"},
        {"tables/SOLDIERS.csv", "ID,TYPE,MOVE\n8,1,fast\n8,1,1\n"},
        {"tables/ITEMS.csv", "ID,COLOUR\n1,red\n2,a,b\n"},
        {"tables/UPGRADE_MAGE.csv", "ID,LEVEL,UNLOCK_NEED_GOLD\n1,2,5k\n"},
        {"tables/SHOP.csv", "ID,TYPE,SHOP_ITEM,SPEND_ITEM\n1,2040100,8,1\n2,77,8,1\n"},
        {"tables/GAME_CONSTANT.csv", "ID,INT_VALUE\n1010302,6\n"},
        {"tables/LEVLE.csv", "ID\n1\n"},
        {"tables/Z_LANGUAGE_ITEMS_NAME.csv",
         "NAME,TRADITIONAL_CHINESE,ENGLISH\n门,門,Door\n门,門,Gate\n马,,Horse\n{0}天,{0}天,days\n"},
        {"templates/Sign.yaml", "name: Sign\ntag: 你好\n"},
    });
    for (const char* expected : {
             "LEVEL.csv:3: REQUIRE must be 5",
             "LEVEL.csv:3: ID must rise",
             "LEVEL.csv:3: CHAPTER_ID names no row of CHAPTER",
             "LEVEL.csv:3: RED_MAGICIAN must name a row of TYPE 3",
             "LEVEL pays no chips",
             "CHAPTER.csv:2: NAME \"草原\" has no row",
             "CHAPTER.csv:2: ITEMS has this ID as well",
             "SOLDIERS.csv:2: MOVE cannot be \"fast\"",
             "SOLDIERS.csv:3: the row needs an ID of its own",
             "SOLDIERS has no model for the first step of UPGRADE_MAGE",
             "ITEMS.csv: there is no column \"COLOUR\"",
             "ITEMS.csv:3: 3 cells for 2 columns",
             "UPGRADE_MAGE.csv:2: LEVEL must be 1",
             "UPGRADE_MAGE.csv:2: UNLOCK_NEED_GOLD is not a plain decimal number",
             "SHOP.csv:2: SHOP_ITEM names no row of MONSTER",
             "SHOP.csv:2: SPEND_ITEM must be chips",
             "SHOP.csv:3: TYPE is no shop type",
             "GAME_CONSTANT.csv:2: INT_VALUE names no row of LEVEL",
             "COMMON_LABEL needs a row with the ID 54",
             "LEVLE is not a table",
             "ITEMS_NAME.csv:3: \"门\" is \"Door\" at content/tables/Z_LANGUAGE_ITEMS_NAME.csv:2",
             "ITEMS_NAME.csv:4: TRADITIONAL_CHINESE is empty",
             "ITEMS_NAME.csv:5: ENGLISH has other placeholders",
             "Sign.yaml:2: \"你好\" has no row",
         }) {
        // Only the presence of each message is checked, so the order is free and the complaints
        // about absent tables do not disturb the test.
        EXPECT_NE(errors.find(expected), std::string::npos) << expected;
    }
}

TEST_F(TableBake, ATraditionalTextMustBeItsSourceInTraditionalCharacters) {
    const std::string errors =
        Bake({{"tables/Z_LANGUAGE_SOLIDER_NAME_NAME.csv", "NAME,TRADITIONAL_CHINESE,ENGLISH\n"
                                                          "红胡子,紅鬍子,Redbeard\n"
                                                          "设置,設定,Settings\n"
                                                          "简体中文,简体中文,简体中文\n"
                                                          "刺儿头,刺蝟頭,Spike\n"
                                                          "儿子,儿子,Son\n"
                                                          "好像有奇怪的内容,好像出現了奇怪,Odd\n"
                                                          "关卡{0},關卡{0}!,Level {0}\n"
                                                          "冒险,冒險,Adventure\n"
                                                          "以后,以候,Later\n"}});
    const std::string file = "SOLIDER_NAME_NAME.csv";
    for (const char* fine : {":2:", ":3:", ":4:"}) {
        EXPECT_EQ(errors.find(file + fine), std::string::npos) << fine << errors;
    }
    for (const char* expected : {
             ":5: TRADITIONAL_CHINESE is not SIMPLIFIED_CHINESE in traditional characters: 儿 "
             "becomes 蝟, not 兒",
             ":6: TRADITIONAL_CHINESE is not SIMPLIFIED_CHINESE in traditional characters: 儿 "
             "becomes 儿, not 兒",
             ":7: TRADITIONAL_CHINESE is not SIMPLIFIED_CHINESE in traditional characters: 有 "
             "becomes 出, not 有",
             ":8: TRADITIONAL_CHINESE is not SIMPLIFIED_CHINESE in traditional characters: ! is "
             "left over",
             ":9: TRADITIONAL_CHINESE is not SIMPLIFIED_CHINESE in traditional characters: 冒 has "
             "no traditional form",
             ":10: TRADITIONAL_CHINESE is not SIMPLIFIED_CHINESE in traditional characters: 后 "
             "becomes 候, not one of 後后",
         }) {
        EXPECT_NE(errors.find(file + expected), std::string::npos) << expected << errors;
    }
}

TEST_F(TableBake, APictureWithTextIsRefusedUnlessItsFontDrawsEveryCharacter) {
    // Wraps the given markup in a minimal picture, so the cases below differ only in their text
    // element.
    const auto picture = [](const std::string& text) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)" + text +
               "</svg>";
    };
    // Only the first picture is valid: it names an installed font that has both characters. The
    // test therefore depends on the Noto Sans CJK fonts for TC and SC being installed on the
    // machine.
    const std::string errors = Bake({
        {"pictures/UI/Good.svg", picture(R"(<text font-family="Noto Sans CJK TC" )"
                                         R"(font-weight="bold">王國</text>)")},
        {"pictures/UI/Missing.svg", picture(R"(<text font-family="No Such Sans">A</text>)")},
        {"pictures/UI/Nameless.svg", picture("<text>A</text>")},
        {"pictures/UI/Lacking.svg", picture(R"(<text font-family="Noto Sans CJK SC">王ก</text>)")},
    });
    // The errors are added to the message because a missing font on the machine would show up here
    // first.
    EXPECT_EQ(errors.find("Good.svg"), std::string::npos) << errors;
    // The three faults are told apart: a font that is not installed, no font named at all, and an
    // installed font that lacks the Thai character.
    for (const char* expected : {
             "Missing.svg: the font \"No Such Sans\" is not installed",
             "Nameless.svg: a text must name its font-family",
             "Lacking.svg: the font \"Noto Sans CJK SC\" cannot draw \"ก\"",
         }) {
        EXPECT_NE(errors.find(expected), std::string::npos) << expected;
    }
}

}  // namespace
}  // namespace dralm
