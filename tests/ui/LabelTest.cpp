/*
 * Checks how labels turn source text into the current language and how their style and effects are
 * built. A label keeps its source, format and arguments, so a change of language can rewrite it
 * from these and not from the text on show. The tests change the language while labels are active,
 * hidden, reused or destroyed, and read the text, font, colour and mesh afterwards.
 */
#include "support/EngineTest.h"
#include "tables/text/TolvarTextLocalization.h"
#include "ui/text/TextEx.h"
#include "ui/text/UIItemTextEffect.h"

namespace dralm {
namespace {

using LabelTest = EngineTest;
using TolvarTextLocalization::SetLanguage;

TEST_F(LabelTest, LabelsFollowTheLanguageFromTheirSourceText) {
    AddScene(R"(
- {name: Plain, TextEx: {text: 金币}}
- {name: Hidden, active: false, TextEx: {}}
- {name: Reused, TextEx: {}})");
    const auto plain = Object("Plain").GetComponent<TextEx>();
    const auto hidden = Object("Hidden").GetComponent<TextEx>();
    const auto reused = Object("Reused").GetComponent<TextEx>();
    EXPECT_EQ(plain->GetText(), "Gold");
    TextHelper::SetFormat(hidden, "关卡{0}", {"Gold"});
    reused->SetFormat("关卡{0}", {1});
    // Plain text replaces the format set before it; a later change of language must not bring
    // "关卡{0}" back.
    reused->SetText("{ A }");

    SetLanguage(LANGUAGE::TRADITIONAL_CHINESE);
    // The label was inactive during the change and has to catch up. Its argument "Gold" is
    // translated along with the format, giving "關卡金幣".
    Object("Hidden").SetActive(true);
    EXPECT_EQ(plain->GetText(), "金幣");
    EXPECT_EQ(hidden->GetText(), "關卡金幣");
    // The spaces become non-breaking in Chinese and are ordinary again in English, which shows
    // that the source was kept.
    EXPECT_EQ(reused->GetText(), "{\u00A0A\u00A0}");

    // A destroyed label must no longer be reached by the next change of language.
    Destroy(&Object("Plain"));
    RunFrames();
    SetLanguage(LANGUAGE::ENGLISH);
    EXPECT_EQ(hidden->GetText(), "Level Gold");
    EXPECT_EQ(reused->GetText(), "{ A }");
}

TEST_F(LabelTest, ThePaletteStylesALabelOnlyWhenAskedButItsFontAlwaysFollowsTheLanguage) {
    AddScene(R"(
- name: Styled
  TextEx:
    text: A
    m_LocalizationTextHandler: {m_UseLocalization: true, m_fontColor: 文字红, m_fontOutline: 无,
                                m_fontSize: _48号标题_警示语_询问语类文字}
- name: Free
  TextEx:
    m_LocalizationTextHandler: {m_fontColor: 文字红, m_languageFonts: {m_frenchFont: Noto Sans CJK SC}})");
    const auto styled = Object("Styled").GetComponent<TextEx>();
    EXPECT_EQ(styled->GetColor(), Color::FromHex(0xE92114));
    EXPECT_EQ(styled->FontSize(), 48);
    ASSERT_EQ(styled->Mesh().vertices.size(), 30u);
    EXPECT_EQ(styled->Mesh().vertices.front().color, Color32());

    SetLanguage(LANGUAGE::FRENCH);
    const auto free = Object("Free").GetComponent<TextEx>();
    // This label names the same palette colour as the other but does not ask for localization, so
    // its colour stays the default. The font for French applies all the same.
    EXPECT_EQ(free->GetColor(), Color());
    EXPECT_EQ(free->Font(), "Noto Sans CJK SC");
}

TEST_F(LabelTest, ShadowAndOutlineLieBeneathTheTextAndShareItsAlpha) {
    AddScene(R"(
- name: Score
  UIItemTextEffect: {m_useShadow: true, m_shadowDistance: [0, -3], m_shadowColor: "#00000080",
                     m_useOutline: true, m_outlineDistance: [1, 2]})");
    CanvasMesh mesh{{{{}, {}, Color::FromHex(0xFF0000, 100 / 255.0f)}}};
    Object("Score").GetComponent<UIItemTextEffect>()->ModifyMesh(mesh);
    std::vector<Vec2> positions;
    for (const CanvasVertex& vertex : mesh.vertices) {
        positions.push_back(vertex.position);
    }
    // Later vertices are drawn over earlier ones: the shadow comes first, then the four outline
    // copies with both signs of the distance, and the text itself last.
    EXPECT_EQ(positions, (std::vector<Vec2>{{0, -3}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {0, 0}}));
    // The shadow's alpha 0x80 = 128 is scaled by the text's 100: 128 * 100 / 255 is about 50.
    EXPECT_EQ(mesh.vertices.front().color.a, 50);
    EXPECT_EQ(mesh.vertices.back().color.g, 0);
}

}  // namespace
}  // namespace dralm
