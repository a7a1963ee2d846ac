/*
 * Checks how texts are translated: which language is chosen at the start, how listeners learn of a
 * change, what is shown when a translation is missing, and how formats treat their arguments. The
 * lookups depend on the current language, so the tests set it or restart the engine before they
 * ask. One test writes its own tables to control which row comes first.
 */
#include "engine/platform/Preferences.h"
#include "frame/log/Debugger.h"
#include "support/TablesTest.h"
#include "tables/records/LanguageTables.h"
#include "tables/text/TextHelper.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {
namespace {

using namespace TolvarTextLocalization;
using Texts = TablesTest;

TEST_F(Texts, EveryStartTakesTheDeviceLanguage) {
    // French is kept as the language although this text appears in English, while a device
    // language outside the known ones becomes English itself.
    const std::tuple<DeviceLanguage, LANGUAGE, const char*> devices[] = {
        {DeviceLanguage::SimplifiedChinese, LANGUAGE::SIMPLIFIED_CHINESE, "金币"},
        {DeviceLanguage::TraditionalChinese, LANGUAGE::TRADITIONAL_CHINESE, "金幣"},
        {DeviceLanguage::French, LANGUAGE::FRENCH, "Gold"},
        {DeviceLanguage::Other, LANGUAGE::ENGLISH, "Gold"},
    };
    for (const auto& [device, language, gold] : devices) {
        options.environment.language = device;
        Restart();
        EXPECT_EQ(GetTranslageText("金币"), gold);
        EXPECT_EQ(Language(), language);
        EXPECT_EQ(Preferences::GetInt("LANGUAGE", -1), static_cast<int>(language));
        // Leaves a different language behind, so the next round shows that a start follows the
        // device and not the last choice.
        SetLanguage(LANGUAGE::THAI);
    }
}

TEST_F(Texts, ListenersHearEveryChangeInTheNewLanguage) {
    SetLanguage(LANGUAGE::ENGLISH);
    std::string heard;
    // The listener translates during the call, so the new language must already be in force by
    // then.
    LanguageChanged().Add([&] { heard += GetTranslageText("金币"); });
    SetLanguage(LANGUAGE::TRADITIONAL_CHINESE);
    // Setting the same language again also notifies, which is why the text is heard twice.
    SetLanguage(LANGUAGE::TRADITIONAL_CHINESE);
    EXPECT_EQ(heard, "金幣金幣");
    // The current language is Traditional Chinese, so the English text is no translation to trace
    // back and returns unchanged.
    EXPECT_EQ(GetOriginText("Gold"), "Gold");
}

TEST_F(Texts, FallBackToEnglishThenToTheSourceAndTheFirstRowWins) {
    Debugger::SetLogSwitch(true);
    WriteTable<Z_LANGUAGE_ITEMS_NAME>({
        {.ID = 1, .NAME = "甲", .TRADITIONAL_CHINESE = "", .ENGLISH = "first"},
        {.ID = 2, .NAME = "乙", .SIMPLIFIED_CHINESE = "unused"},
        {.ID = 3, .NAME = "丙", .TRADITIONAL_CHINESE = "null", .ENGLISH = "third"},
        {.ID = 4, .NAME = "丁", .ENGLISH = "first"},
        {.ID = 5, .ENGLISH = "nameless"},
    });
    Z_LANGUAGE_SHOP_NAME later;
    // An entry without a row must be reported and passed over, so that the row after it is still
    // read.
    later.Para.Add(1, std::nullopt);
    later.Para.Add(2, LanguageRow{.ID = 2, .NAME = "甲", .TRADITIONAL_CHINESE = "later"});
    WriteTable(later);
    ExpectError("获取 DICT_Z_LANGUAGE_SHOP_NAME[1].Para.Value失败");

    SetLanguage(LANGUAGE::TRADITIONAL_CHINESE);
    // The Traditional text is empty, so the English one is used. The later table also has 甲, but
    // its row comes second and is ignored.
    EXPECT_EQ(GetTranslageText("甲"), "first");
    // Neither Traditional nor English is given, so the source text itself is shown. The Simplified
    // column is not consulted.
    EXPECT_EQ(GetTranslageText("乙"), "乙");
    // The word "null" in a table stands for an intentionally empty text, so there is no fallback
    // to "third".
    EXPECT_EQ(GetTranslageText("丙"), "");
    EXPECT_EQ(GetTranslageText("unknown"), "unknown");
    EXPECT_EQ(GetTranslageText(""), "");
    // Both 甲 and 丁 are shown as "first", and the way back leads to the earlier row.
    EXPECT_EQ(GetOriginText("first"), "甲");
    EXPECT_GT(CountLogged("翻译内容重复:\n甲, "), 0);
}

TEST_F(Texts, FormatsTranslateTheirArgumentsToo) {
    SetLanguage(LANGUAGE::ENGLISH);
    EXPECT_EQ(CommonHelper::GetFormatTranslate("关卡{0}", 3), "Level 3");
    // The placeholders are filled by number, not by position, and the text argument is itself
    // translated to "Gold".
    EXPECT_EQ(CommonHelper::GetFormatTranslate("{1}: {0}", 2.5, "金币"), "Gold: 2.5");
    EXPECT_EQ(CommonHelper::GetFormatTranslate(""), "");

    const FormatArg args[] = {"金币", 7};
    EXPECT_EQ(TextHelper::TranslateFormat("{0} {1}", args), "Gold 7");
    // Without arguments the placeholder stays in the translated text.
    EXPECT_EQ(TextHelper::TranslateFormat("关卡{0}"), "Level {0}");
    SetLanguage(LANGUAGE::TRADITIONAL_CHINESE);
    // In Traditional Chinese the blank becomes a no-break space. The escape takes exactly four
    // digits, so the final 7 is the argument and not part of it.
    EXPECT_EQ(TextHelper::TranslateFormat("{0} {1}", args), "金幣\u00A07");
}

}  // namespace
}  // namespace dralm
