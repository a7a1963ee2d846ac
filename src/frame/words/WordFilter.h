// Finds forbidden words in what the player types. Words match exactly, without any folding of case
// or width. Positions and lengths are UTF-16 units.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "frame/root/Singleton.h"

namespace dralm {

DRALM_ENUM(WordType, All, Sensitive, Sign);

/// Words that begin alike share their first nodes.
struct WordTree {
    std::map<char16_t, std::unique_ptr<WordTree>> children;
    bool isEnd = false;
};

/// The two word lists, apart and joined. A missing list counts as empty.
class WordGroup {
public:
    using Words = std::vector<std::string>;

    WordGroup();

    /// The lines of a text asset, which only CR LF ends. Nothing, with an error, when it is
    /// missing.
    static std::optional<Words> LoadWords(const std::string& txt);
    static WordTree AddWordToHashMap(const Words& keyWordSet);

    const WordTree& Tree(WordType wordType) const;

private:
    WordTree m_allWords;
    WordTree m_sensitiveWords;
    WordTree m_signWords;
};

class WordFilter : public Singleton<WordFilter> {
public:
    /// Whether the text holds a word of that list anywhere.
    bool CheckWords(const std::string& txt, WordType wordType) const;
    /// The length of the shortest word that begins there, or 0.
    int CheckWord(const std::string& txt, int beginIndex, WordType wordType) const;
    /// The words of both lists that the text holds, from the left and without overlaps.
    std::vector<std::string> GetSensitiveWords(const std::string& txt) const;
    std::string ReplaceWords(const std::string& txt, const std::string& replaceChar) const;
    /// That many copies, but at least one.
    static std::string GetReplaceChars(const std::string& replaceChar, int length);

private:
    WordGroup m_wordGroup;
};

}  // namespace dralm
