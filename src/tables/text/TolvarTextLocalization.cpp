/*
 * Keeps one dictionary for the current language and a reverse one that leads from a translation
 * back to its source text. Started stands in front of both: the first call that needs them detects
 * the device's language and runs SetLanguage, which loads the tables, saves the choice and raises
 * the event. Lookups then read the maps only, and a text they don't know passes through.
 */
#include "tables/text/TolvarTextLocalization.h"

#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/platform/App.h"
#include "engine/platform/Preferences.h"
#include "frame/log/Debugger.h"
#include "tables/loading/LanguageTableList.h"

namespace dralm::TolvarTextLocalization {
namespace {

struct State {
    bool started = false;
    LANGUAGE language = LANGUAGE::NONE;
    std::unordered_map<std::string, std::string> translation;
    // Lets a label that holds a translation find its source again after the language has changed.
    std::unordered_map<std::string, std::string> origins;  // the first source text of each
};

PerRun<State> g_state;
PerRun<Event<>> g_languageChanged;

LANGUAGE LanguageOf(DeviceLanguage device) {
    switch (device) {
    case DeviceLanguage::SimplifiedChinese:
        return LANGUAGE::SIMPLIFIED_CHINESE;
    case DeviceLanguage::TraditionalChinese:
        return LANGUAGE::TRADITIONAL_CHINESE;
    case DeviceLanguage::Japanese:
        return LANGUAGE::JAPANESE;
    case DeviceLanguage::Vietnamese:
        return LANGUAGE::VIETNAMESE;
    case DeviceLanguage::Thai:
        return LANGUAGE::THAI;
    case DeviceLanguage::Korean:
        return LANGUAGE::KOREAN;
    case DeviceLanguage::Spanish:
        return LANGUAGE::SPANISH;
    case DeviceLanguage::Portuguese:
        return LANGUAGE::PORTUGUESE;
    case DeviceLanguage::Russian:
        return LANGUAGE::RUSSIAN;
    case DeviceLanguage::German:
        return LANGUAGE::GERMAN;
    case DeviceLanguage::French:
        return LANGUAGE::FRENCH;
    default:
        return LANGUAGE::ENGLISH;
    }
}

// The public functions reach the state through here, so even a plain lookup may load the tables
// and raise LanguageChanged when it is the first.
State& Started() {
    State& state = *g_state;
    if (!state.started) {
        state.started = true;  // first, because choosing the language comes back here
        Debugger::LogWarning("[vrom]Current SystemLanguage:{0}", App::Language());
        const LANGUAGE language = LanguageOf(App::Language());
        Debugger::LogWarning("[vrom]Load Language Setting:{0}", language);
        SetLanguage(language);
    }
    return state;
}

void LoadFile(State& state) {
    state.translation.clear();
    state.origins.clear();
    std::string repeated;
    for (const LanguageTableList::Entry& table : LanguageTableList::GetTables()) {
        for (const int id : table.IdsWithoutRow()) {
            Debugger::LogError("[vrom]获取 {0}.Para.Value失败:",
                               Format("{0}[{1}]", table.HolderName(), id));
        }
        for (const auto& [id, row] : table.Rows()) {
            if (row.NAME.empty()) {
                continue;
            }
            // A row with neither a text in this language nor an English one shows its source text.
            const std::string text = LoadTranslate(row, state.language).value_or(row.NAME);
            // The first row with a given NAME wins; later ones are only collected for the log.
            if (state.translation.emplace(row.NAME, text).second) {
                // When two sources share a translation, the first keeps it. If A and B both become
                // "OK", GetOriginText("OK") gives A.
                state.origins.emplace(text, row.NAME);
            } else {
                repeated += row.NAME + ", ";
            }
        }
    }
    Debugger::LogWarning("[vrom]翻译内容重复:\n{0}", repeated);
}

}  // namespace

LANGUAGE Language() {
    return Started().language;
}

void SetLanguage(LANGUAGE language) {
    // If this is the very first use, Started loads the device's language before the requested one
    // replaces it, so the event is raised twice.
    State& state = Started();
    state.language = language;
    LoadFile(state);
    Debugger::LogWarning("[vrom]Save Language Setting:{0}", language);
    Preferences::SetInt("LANGUAGE", static_cast<int>(language));
    // Comes last, because listeners look their texts up again and must find the new dictionary.
    LanguageChanged().Raise();
}

Event<>& LanguageChanged() {
    return *g_languageChanged;
}

std::string language_str() {
    switch (Language()) {
    case LANGUAGE::SIMPLIFIED_CHINESE:
        return "简体中文";
    case LANGUAGE::TRADITIONAL_CHINESE:
        return "繁体中文";
    case LANGUAGE::ENGLISH:
        return "ENGLISH";
    case LANGUAGE::JAPANESE:
        return "日本語";
    default:
        return "";
    }
}

std::string GetTranslageText(const std::string& originText) {
    const auto& translation = Started().translation;
    const auto found = translation.find(originText);
    if (found == translation.end()) {
        return originText;
    }
    return found->second == "null" ? "" : found->second;
}

std::string GetOriginText(const std::string& targetText) {
    const auto& origins = Started().origins;
    const auto found = origins.find(targetText);
    return found == origins.end() ? targetText : found->second;
}

// Falls back one step at most: a language whose column is absent or empty tries ENGLISH, and
// ENGLISH without a text gives nothing, which ends the recursion.
std::optional<std::string> LoadTranslate(const LanguageRow& row, LANGUAGE language) {
    const RecordText* text = LanguageTableList::GetColumnText(row, EnumName(language));
    if (text && !text->empty()) {
        return *text;
    }
    return language == LANGUAGE::ENGLISH ? std::nullopt : LoadTranslate(row, LANGUAGE::ENGLISH);
}

}  // namespace dralm::TolvarTextLocalization
