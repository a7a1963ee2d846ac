/*
 * Finds listed words in a text by walking a tree of UTF-16 units. WordGroup reads two word lists
 * when it is constructed and builds three trees from them, and a WordType picks the tree to
 * search. FindWords scans the text from the left and asks ShortestWordAt at each position where it
 * stops. Checking and replacing rest on that scan, while CheckWord asks about a single position.
 */
#include "frame/words/WordFilter.h"

#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "frame/log/Debugger.h"

namespace dralm {
namespace {

std::u16string ToUtf16(const std::string& text) {
    constexpr char32_t FirstPair = 0x10000;
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < FirstPair) {
            units += static_cast<char16_t>(character);
        } else {
            // Example: U+1F600 less 0x10000 is 0xF600, whose upper bits, 0x3D, give 0xD83D. The
            // low ten bits, 0x200, give 0xDE00. The subtraction leaves those ten bits alone, so
            // the next line can mask the character itself.
            units += static_cast<char16_t>(0xD800 + ((character - FirstPair) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

// A begin below zero or past the end gives 0. With "ab" and "abc" both listed, the walk over "abc"
// stops at the first end mark and returns 2.
int ShortestWordAt(const WordTree& tree, const std::u16string& units, int begin) {
    const WordTree* node = &tree;
    for (int i = begin; i >= 0 && i < std::ssize(units); ++i) {
        const auto next = node->children.find(units[i]);
        if (next == node->children.end()) {
            break;
        }
        node = next->second.get();
        if (node->isEnd) {
            return i + 1 - begin;
        }
    }
    return 0;
}

std::vector<std::string> FindWords(const WordTree& tree, const std::string& text) {
    const std::u16string units = ToUtf16(text);
    std::vector<std::string> words;
    for (int position = 0; position < std::ssize(units);) {
        const int length = ShortestWordAt(tree, units, position);
        if (length > 0) {
            // Positions count UTF-16 units but the text is UTF-8, so the size of the prefix before
            // the word serves as its byte offset.
            const std::size_t skipped = Utf16Prefix(text, position).size();
            words.push_back(Utf16Prefix(text, position + length).substr(skipped));
        }
        // Jumps past a found word, else one unit on: with "ab" and "bc" listed, "abc" yields just
        // "ab".
        position += std::max(length, 1);
    }
    return words;
}

}  // namespace

WordGroup::WordGroup() {
    Words words = LoadWords("WordFilter/BadWord").value_or(Words());
    // Must be built before the signs are appended below, or they would count as sensitive too.
    m_sensitiveWords = AddWordToHashMap(words);
    const Words signs = LoadWords("WordFilter/SignWord").value_or(Words());
    m_signWords = AddWordToHashMap(signs);
    words.insert(words.end(), signs.begin(), signs.end());
    m_allWords = AddWordToHashMap(words);
}

std::optional<WordGroup::Words> WordGroup::LoadWords(const std::string& txt) {
    const auto asset = Resources::Load<TextAsset>(txt);
    if (!asset) {
        Debugger::LogError("[WordFilter] 过滤表不存在！");
        return std::nullopt;
    }
    return Split(asset->bytes, "\r\n");
}

WordTree WordGroup::AddWordToHashMap(const Words& keyWordSet) {
    WordTree root;
    for (const std::string& word : keyWordSet) {
        WordTree* node = &root;
        for (const char16_t unit : ToUtf16(word)) {
            std::unique_ptr<WordTree>& child = node->children[unit];
            if (!child) {
                child = std::make_unique<WordTree>();
            }
            node = child.get();
        }
        // An empty line ends at the root, which must not be marked as a word.
        node->isEnd = !word.empty();
    }
    return root;
}

const WordTree& WordGroup::Tree(WordType wordType) const {
    switch (wordType) {
    case WordType::Sensitive:
        return m_sensitiveWords;
    case WordType::Sign:
        return m_signWords;
    default:
        return m_allWords;
    }
}

bool WordFilter::CheckWords(const std::string& txt, WordType wordType) const {
    return !FindWords(m_wordGroup.Tree(wordType), txt).empty();
}

int WordFilter::CheckWord(const std::string& txt, int beginIndex, WordType wordType) const {
    return ShortestWordAt(m_wordGroup.Tree(wordType), ToUtf16(txt), beginIndex);
}

std::vector<std::string> WordFilter::GetSensitiveWords(const std::string& txt) const {
    return FindWords(m_wordGroup.Tree(WordType::All), txt);
}

std::string WordFilter::ReplaceWords(const std::string& txt, const std::string& replaceChar) const {
    std::string result = txt;
    // The words come from the unchanged text, while the replacements pile up in the result. The
    // mask has one copy per UTF-16 unit, so a word of three units becomes "***" for "*", and a
    // longer replaceChar lengthens the text.
    for (const std::string& word : GetSensitiveWords(txt)) {
        result = ReplaceAll(result, word, GetReplaceChars(replaceChar, Utf16Length(word)));
    }
    return result;
}

std::string WordFilter::GetReplaceChars(const std::string& replaceChar, int length) {
    std::string result = replaceChar;
    for (int i = 1; i < length; ++i) {
        result += replaceChar;
    }
    return result;
}

}  // namespace dralm
