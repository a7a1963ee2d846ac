/*
 * Writes small word lists as assets and checks how WordFilter finds, measures and masks their
 * words, then checks the shipped lists too. Positions and lengths count UTF-16 units.
 */
#include "frame/words/WordFilter.h"

#include "support/EngineTest.h"

namespace dralm {
namespace {

using Words = std::vector<std::string>;

class WordFilterTest : public EngineTest {
protected:
    // Writes both lists before asking for the instance, so that the filter reads these and not the
    // shipped ones.
    const WordFilter& FilterOf(std::string_view badWords, std::string_view signWords) {
        WriteAsset("WordFilter/BadWord.bytes", badWords);
        WriteAsset("WordFilter/SignWord.bytes", signWords);
        return WordFilter::Instance();
    }
};

TEST_F(WordFilterTest, FindsExactWordsOfTheChosenList) {
    // Only CR LF separates words, so "one\ntwo" is a single word. The empty line must not become a
    // word, or it would match the harmless texts below.
    const WordFilter& filter = FilterOf("abc\r\n\r\nab\r\nx y\r\none\ntwo", "#\r\n");
    for (const char* text : {"ab", "好ab好", "x y", "one\ntwo", "a#"}) {
        EXPECT_TRUE(filter.CheckWords(text, WordType::All)) << text;
    }
    for (const char* text : {"", "a", "Ab", "ａｂ", "xy", "one"}) {
        EXPECT_FALSE(filter.CheckWords(text, WordType::All)) << text;
    }
    EXPECT_TRUE(filter.CheckWords("#", WordType::Sign));
    EXPECT_FALSE(filter.CheckWords("#", WordType::Sensitive));
    EXPECT_FALSE(filter.CheckWords("ab", WordType::Sign));
    // Both "ab" and "abc" start here, and the shorter one is reported.
    EXPECT_EQ(filter.CheckWord("abcd", 0, WordType::All), 2);
}

TEST_F(WordFilterTest, ListsAndReplacesInUtf16Units) {
    const WordFilter& filter = FilterOf("ab\r\nabc\r\n坏😀", "");
    // The first emoji takes units 0 and 1, so the match starts at 2 and is 1 + 2 = 3 units long.
    EXPECT_EQ(filter.CheckWord("😀坏😀", 2, WordType::All), 3);
    EXPECT_EQ(filter.GetSensitiveWords("😀ab好坏😀ab"), (Words{"ab", "坏😀", "ab"}));
    // One asterisk replaces one unit, so 坏😀 turns into three.
    EXPECT_EQ(filter.ReplaceWords("abcd坏😀好ab", "*"), "**cd***好**");
}

TEST_F(WordFilterTest, AMissingListIsLoggedAndLeavesTheOtherAtWork) {
    RemoveAsset("WordFilter/BadWord.bytes");
    ExpectError("[WordFilter] 过滤表不存在！");
    EXPECT_FALSE(WordFilter::Instance().CheckWords("混蛋", WordType::All));
    // This sign comes from the shipped sign list, which still loads.
    EXPECT_TRUE(WordFilter::Instance().CheckWords("<", WordType::All));
}

TEST_F(WordFilterTest, EveryLineOfTheShippedListsEndsWithCrLf) {
    for (const char* list : {"WordFilter/BadWord", "WordFilter/SignWord"}) {
        const Words words = WordGroup::LoadWords(list).value();
        for (const std::string& word : words) {
            EXPECT_EQ(word.find_first_of("\r\n"), std::string::npos) << word;
        }
    }
}

}  // namespace
}  // namespace dralm
