/*
 * Writes a SaveValue as JSON in plain ASCII and reads such text back. Serialize runs a JsonWriter,
 * in which std::visit picks the operator for each kind of value and all of them append to one
 * string. Deserialize runs a JsonReader, a recursive descent that consumes its text from the
 * front, so the order of its calls decides what is read. The two share the escape table and the
 * surrogate limits, and either throws rather than give a partial result.
 */
#include "progress/save/SaveSerializer.h"

#include <charconv>

#include "engine/core/Format.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Strings.h"

namespace dralm {
namespace {

// The characters that have an escape of two characters, and the second of these.
constexpr std::string_view EscapedCharacters("\"\\\0\a\b\t\n\f\r", 9);
// The two strings match by index: position 5 is the tab in one and t in the other, so a new pair
// must go to the same place in both. The explicit length 9 above is needed because the characters
// include a NUL.
constexpr std::string_view EscapeLetters = "\"\\0abtnfr";

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t LastSurrogate = 0xDFFF;
constexpr char32_t FirstPairedCharacter = 0x10000;

// A visitor with one operator for each kind of content. Lists and members go back through Write,
// so nesting becomes recursion.
class JsonWriter {
public:
    void Write(const SaveValue& value) { std::visit(*this, value.content); }

    void operator()(std::monostate) { text += "null"; }
    void operator()(bool value) { text += value ? "true" : "false"; }
    void operator()(int value) { text += std::to_string(value); }

    void operator()(double value) {
        const std::string digits = ToText(value);
        // The very largest numbers round up to something that could not be read back.
        if (!ParseDouble(digits)) {
            throw std::range_error("cannot save the number " + digits);
        }
        text += digits;
        // ReadNumber tries int first, so the fraction keeps the type: digits of 5 become 5.0 and
        // read back as a double.
        if (digits.find_first_of(".eE") == digits.npos) {
            text += ".0";
        }
    }

    void operator()(const std::string& value) {
        text += '"';
        for (const char32_t character : DecodeUtf8(value)) {
            WriteCharacter(character);
        }
        text += '"';
    }

    void operator()(const SaveValue::List& list) {
        text += '[';
        for (const SaveValue& element : list) {
            // Compares addresses and not values, so only the first element goes without a comma,
            // even if others equal it. An empty list never gets here, which keeps front() valid.
            text += &element == &list.front() ? "" : ",";
            Write(element);
        }
        text += ']';
    }

    void operator()(const SaveValue::Members& members) {
        text += '{';
        for (const auto& member : members) {
            text += &member == &members.front() ? "" : ",";
            (*this)(member.first);
            text += ':';
            Write(member.second);
        }
        text += '}';
    }

    std::string text;

private:
    void WriteCharacter(char32_t character) {
        if (character >= FirstPairedCharacter) {
            WriteCharacter(FirstHighSurrogate + ((character - FirstPairedCharacter) >> 10));
            WriteCharacter(FirstLowSurrogate + (character & 0x3FF));
        } else if (character > 127) {
            text += "\\u" + ToText(static_cast<int>(character), "x4");
        } else if (const std::size_t escape = EscapedCharacters.find(static_cast<char>(character));
                   escape != EscapedCharacters.npos) {
            text += {'\\', EscapeLetters[escape]};
        } else {
            // The character is 127 at most here, so the cast loses nothing.
            text += static_cast<char>(character);
        }
    }
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : m_rest(text) {}

    SaveValue ReadDocument() {
        SaveValue value = ReadValue(0);
        SkipSpace();
        // Without this, a valid value followed by anything at all would be accepted.
        Require(m_rest.empty(), "text follows its end");
        return value;
    }

private:
    static void Require(bool condition, const char* fault) {
        if (!condition) {
            throw std::runtime_error(std::string("the saved JSON is malformed: ") + fault);
        }
    }

    void SkipSpace() {
        // With nothing but space left the search gives npos, and removing more than the view holds
        // is undefined, hence the minimum.
        m_rest.remove_prefix(std::min(m_rest.find_first_not_of(" \t\r\n"), m_rest.size()));
    }

    std::string_view Take(std::size_t count) {
        Require(count <= m_rest.size(), "it ends too early");
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    // Consumes the token if it comes next; otherwise just the space before it is gone, so callers
    // can try one token after another. The token must not be empty, or the result would be false.
    bool Accept(std::string_view token) {
        SkipSpace();
        return m_rest.starts_with(token) && !Take(token.size()).empty();
    }

    SaveValue ReadValue(int depth) {
        // Depth counts the lists and objects around the value, 0 for the document itself. The
        // limit bounds the recursion, which takes stack at each level.
        Require(depth <= JsonLimits::DeepestNesting, "it nests too deeply");
        if (Accept("{")) {
            return {ReadMembers(depth)};
        }
        if (Accept("[")) {
            return {ReadList(depth)};
        }
        if (Accept("\"")) {
            return {ReadText()};
        }
        if (Accept("true")) {
            return {true};
        }
        if (Accept("false")) {
            return {false};
        }
        // Numbers come last because they have no opening token. ReadNumber skips no space itself
        // and relies on Accept having done so.
        return Accept("null") ? SaveValue{} : ReadNumber();
    }

    SaveValue::Members ReadMembers(int depth) {
        SaveValue::Members members;
        while (!Accept("}")) {
            // A comma is due before each member but the first, so one before the closing brace
            // fails for want of a key.
            Require(members.empty() || Accept(","), "a comma is missing");
            Require(Accept("\""), "a key is missing");
            std::string key = ReadText();
            Require(Accept(":"), "a colon is missing");
            // Members keep their order, and a repeated key is added again and not merged.
            members.emplace_back(std::move(key), ReadValue(depth + 1));
        }
        return members;
    }

    SaveValue::List ReadList(int depth) {
        SaveValue::List list;
        while (!Accept("]")) {
            Require(list.empty() || Accept(","), "a comma is missing");
            list.push_back(ReadValue(depth + 1));
        }
        return list;
    }

    SaveValue ReadNumber() {
        const std::string_view digits =
            Take(std::min(m_rest.find_first_not_of("+-.0123456789eE"), m_rest.size()));
        // The order decides the type: 5 gives an int, 5.0 a double.
        if (const std::optional<int> whole = ParseInt(digits)) {
            return {*whole};
        }
        const std::optional<double> number = ParseDouble(digits);
        Require(number.has_value(), "a value is missing or out of range");
        return {*number};
    }

    /// From behind the opening quote.
    std::string ReadText() {
        std::string text;
        // An escaped quote does not end the text, as ReadEscape consumes it. Other bytes are
        // copied singly, so UTF-8 sequences pass unchanged, and a text without a closing quote
        // fails in Take.
        for (char next = Take(1)[0]; next != '"'; next = Take(1)[0]) {
            text += next == '\\' ? ReadEscape() : std::string(1, next);
        }
        return text;
    }

    std::string ReadEscape() {
        const char letter = Take(1)[0];
        if (letter == 'u') {
            return EncodeUtf8(std::u32string(1, ReadEscapedCharacter()));
        }
        // JSON permits this escape, but the writer does not use it, so it is not in the table.
        if (letter == '/') {
            return "/";
        }
        const std::size_t escape = EscapeLetters.find(letter);
        Require(escape != EscapeLetters.npos, "an escape is unknown");
        return std::string(1, EscapedCharacters[escape]);
    }

    /// Half of a surrogate pair reads as the replacement character.
    char32_t ReadEscapedCharacter() {
        const char32_t unit = ParseUnit(Take(4));
        if (unit < FirstHighSurrogate || unit > LastSurrogate) {
            return unit;
        }
        if (unit < FirstLowSurrogate && m_rest.starts_with("\\u")) {
            // Looks ahead without consuming. If this is no low half, the escape stays in place and
            // is read as a character of its own.
            const char32_t low = ParseUnit(m_rest.substr(2, 4));
            if (low >= FirstLowSurrogate && low <= LastSurrogate) {
                Take(6);
                // Reverses the writer's split: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200,
                // which is 0x1F600.
                return FirstPairedCharacter + ((unit - FirstHighSurrogate) << 10) +
                       (low - FirstLowSurrogate);
            }
        }
        return U'\uFFFD';
    }

    static char32_t ParseUnit(std::string_view digits) {
        unsigned unit = 0;
        const char* end = digits.data() + digits.size();
        // The size is checked too, since a view cut short by the end of the text could still parse
        // completely.
        Require(digits.size() == 4 && std::from_chars(digits.data(), end, unit, 16).ptr == end,
                "an escape lacks its four digits");
        return unit;
    }

    // A view, so the text must outlive the reader. The values read hold strings of their own.
    std::string_view m_rest;
};

}  // namespace

std::string JsonSaveSerializer::Serialize(const SaveValue& value) const {
    JsonWriter writer;
    writer.Write(value);
    // A member of a local variable is not moved by a plain return, so without std::move the whole
    // text would be copied.
    return std::move(writer.text);
}

SaveValue JsonSaveSerializer::Deserialize(std::string_view text) const {
    if (text.size() > JsonLimits::MostBytes) {
        throw std::length_error(Format("the saved JSON is too long: {0} characters", text.size()));
    }
    return JsonReader(text).ReadDocument();
}

}  // namespace dralm
