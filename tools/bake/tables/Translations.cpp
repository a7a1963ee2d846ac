/*
 * Gathers the rows of all language tables into one dictionary keyed by source text, then looks up
 * in it the texts that other tables and the YAML documents show. While merging, each row is
 * checked for completeness and for its traditional text, and a repeated source text is compared
 * with its first occurrence and dropped. The sheets are changed in place, so later steps see the
 * reduced and numbered rows. Faults are reported and the work goes on, so one run can bring up
 * many of them.
 */
#include "bake/tables/Translations.h"

#include "bake/tables/Traditional.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "tables/loading/LanguageTableList.h"

namespace dralm::bake {
namespace {

using Dictionary = std::map<std::string, SheetRow>;  // by source text

// The columns that each row must fill, and in which rows with the same NAME must agree.
constexpr const char* Languages[] = {"SIMPLIFIED_CHINESE", "TRADITIONAL_CHINESE", "ENGLISH"};

// Table and column pairs whose cells must each equal the NAME of some language row. A column that
// is not listed here goes unchecked.
constexpr std::pair<const char*, const char*> TranslatedColumns[] = {
    {"ACHIEVEMENT", "NAME"},
    {"ACHIEVEMENT", "DESCRIPTION"},
    {"ACHIEVEMENT_TYPE", "NAME"},
    {"ACHIEVEMENT_TYPE", "DESCRIPTION"},
    {"CHAPTER", "NAME"},
    {"COMMON_LABEL", "DESCRIPTION"},
    {"GAME_SYSTEM_INFO", "NAME"},
    {"GAME_SYSTEM_INFO", "SYSTEM_BUTTON_NAME"},
    {"ITEMS", "NAME"},
    {"ITEMS_TYPE", "NAME"},
    {"LEVEL", "NAME"},
    {"MONSTER", "NAME"},
    {"ROLE", "NAME"},
    {"SHOP", "NAME"},
    {"SHOP_TYPE", "NAME"},
    {"SIGN_ACTIVITY", "NAME"},
    {"SIGN_ACTIVITY", "DESCRIPTION"},
    {"SKILLS", "NAME"},
    {"SOLDIERS", "NAME"},
    {"SOLIDER_NAME", "NAME"},
};

// One Chinese character is enough. This picks out the document scalars that need a translation,
// while the table columns are looked up whatever script they use.
bool HasChinese(std::string_view text) {
    return std::ranges::any_of(DecodeUtf8(text),
                               [](char32_t code) { return code >= 0x4E00 && code <= 0x9FFF; });
}

// Collects each placeholder from its opening brace up to, but without, the closing one: "{0}/{1}"
// gives "{0" and "{1". Being a set, it ignores order and repetition, so a translation may
// rearrange its placeholders.
std::set<std::string> Placeholders(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        found.insert(text.substr(at, text.find('}', at) - at));
    }
    return found;
}

// The text "null" counts as filled in and is exempt from the placeholder comparison.
void CheckComplete(Bake& bake, const SheetRow& row) {
    const std::string& source = row.Text("NAME");
    if (source.empty()) {
        bake.Report(row.Fault("NAME is empty"));
    }
    for (const char* language : Languages) {
        const std::string& text = row.Text(language);
        if (text.empty()) {
            bake.Report(row.Fault(Format("{0} is empty", language)));
        } else if (text != "null" && Placeholders(text) != Placeholders(source)) {
            bake.Report(row.Fault(Format("{0} has other placeholders than NAME", language)));
        }
    }
}

void CheckTraditional(Bake& bake, const SheetRow& row) {
    const std::string& source = row.Text("SIMPLIFIED_CHINESE");
    const std::string& traditional = row.Text("TRADITIONAL_CHINESE");
    // The names of the languages read the same in every language.
    const bool isName = traditional == source && row.Text("ENGLISH") == source;
    // An empty text has already been reported by CheckComplete, so it is not reported a second
    // time here.
    if (traditional.empty() || traditional == "null" || isName) {
        return;
    }
    if (const auto fault = TraditionalFault(source, traditional)) {
        bake.Report(row.Fault("TRADITIONAL_CHINESE is not SIMPLIFIED_CHINESE in traditional "
                              "characters: " +
                              *fault));
    }
}

// Reports at the repeated row and names the file and line of the first one, which may be in
// another language table.
void CheckAgrees(Bake& bake, const SheetRow& row, const SheetRow& first) {
    for (const char* language : Languages) {
        if (row.Text(language) != first.Text(language)) {
            bake.Report(row.Fault(Format("\"{0}\" is \"{1}\" at {2}:{3}", row.Text("NAME"),
                                         first.Text(language), first.file, first.line)));
        }
    }
}

void Merge(Bake& bake, Sheet& sheet, Dictionary& dictionary) {
    std::vector<SheetRow> kept;
    for (SheetRow& row : sheet.rows) {
        // This must precede the checks, which read the column. A cell that the sheet already has
        // is kept, since emplace does not overwrite.
        row.cells.emplace("SIMPLIFIED_CHINESE", row.Text("NAME"));
        CheckComplete(bake, row);
        CheckTraditional(bake, row);
        // The dictionary is shared by all language tables, so a text already seen in an earlier
        // table is dropped from this one too.
        const auto [first, isNew] = dictionary.emplace(row.Text("NAME"), row);
        if (isNew) {
            // Numbers run from 1 within each table and leave no gaps: of the texts A, B, A, C the
            // kept rows get 1, 2 and 3.
            row.cells["ID"] = ToText(kept.size() + 1);
            kept.push_back(row);
        } else {
            CheckAgrees(bake, row, first->second);
        }
    }
    // This also happens when every row repeats a text from an earlier table.
    if (kept.empty()) {
        bake.Report(sheet.Fault("needs a text of its own"));
    }
    sheet.rows = kept;
}

std::string Untranslated(const std::string& text) {
    return Format("\"{0}\" has no row in content/tables/language/", text);
}

void CheckDocument(Bake& bake, const DataNode& node, const Dictionary& dictionary) {
    const bool hasParameter = node.scalar.find("$(") != std::string::npos;
    if (HasChinese(node.scalar) && !hasParameter && !dictionary.contains(node.scalar)) {
        // The error is built only for its message with file and line. It is not thrown, so the
        // walk goes on to the remaining nodes.
        bake.Report(ContentError(*node.file, node.line, Untranslated(node.scalar)).what());
    }
    for (const DataNode& item : node.items) {
        CheckDocument(bake, item, dictionary);
    }
}

}  // namespace

void PrepareTranslations(Bake& bake, Sheets& sheets) {
    Dictionary dictionary;
    // All language tables have to be merged before the first lookup below, or texts from later
    // tables would count as untranslated. The order of the list decides which table keeps a shared
    // text.
    for (const LanguageTableList::Entry& table : LanguageTableList::GetTables()) {
        Merge(bake, sheets[table.tableName], dictionary);
    }
    for (const auto& [table, column] : TranslatedColumns) {
        for (const SheetRow& row : sheets[table].rows) {
            if (!dictionary.contains(row.Text(column))) {
                bake.Report(row.Fault(Format("{0} {1}", column, Untranslated(row.Text(column)))));
            }
        }
    }
    for (const char* folder : {"scenes", "templates"}) {
        bake.ForEach(folder, ".yaml",
                     [&](const Source& source) { CheckDocument(bake, source.Yaml(), dictionary); });
    }
}

}  // namespace dralm::bake
