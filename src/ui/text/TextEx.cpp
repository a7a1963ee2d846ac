#include "ui/text/TextEx.h"

#include "tables/text/TextHelper.h"
#include "tables/text/TolvarTextLocalization.h"
#include "ui/text/TolvarTextManager.h"

namespace dralm {

DRALM_COMPONENT(TextEx);

void TextEx::Describe(Fields& fields) {
    Text::Describe(fields);
    fields("m_LocalizationTextHandler", m_LocalizationTextHandler);
}

void TextEx::SetText(const std::string& text) {
    m_originText = TolvarTextLocalization::GetOriginText(text);
    m_formatArgs.reset();  // or a later change of language would take the text for a format
    ShowOrigin();
}

void TextEx::SetFormat(const std::string& format, std::vector<FormatArg> args) {
    m_originText = TolvarTextLocalization::GetOriginText(format);
    // An argument that is a translation can be traced back only while its language is current.
    for (FormatArg& arg : args) {
        arg = TolvarTextLocalization::GetOriginText(arg.Print());
    }
    m_formatArgs = std::move(args);
    ShowOrigin();
}

void TextEx::OnLanguageChange() {
    m_LocalizationTextHandler.UpdateLanguageFont();
    ShowOrigin();
}

void TextEx::OnCreate() {
    // A label may be written while it is still hidden.
    if (m_originText.empty()) {
        m_originText = TolvarTextLocalization::GetOriginText(GetText());
    }
    ShowOrigin();
    TolvarTextManager::Instance().RegisterText(this);
}

void TextEx::OnDestroy() {
    TolvarTextManager::Instance().UnregisterText(this);
}

void TextEx::PopulateMesh(CanvasMesh& mesh, const Area& area) {
    Text::PopulateMesh(mesh, area);
    m_LocalizationTextHandler.PopulateMesh(mesh);
}

void TextEx::ShowOrigin() {
    m_translateText = m_formatArgs ? TextHelper::TranslateFormat(m_originText, *m_formatArgs)
                                   : TolvarTextLocalization::GetTranslageText(m_originText);
    Text::SetText(TextHelper::ReplaceBlankSpace(m_translateText));
    SetTraditional(TolvarTextLocalization::Language() == LANGUAGE::TRADITIONAL_CHINESE);
}

void TextHelper::SetFormat(Ref<Text> label, const std::string& format,
                           std::vector<FormatArg> args) {
    if (const Ref<TextEx> translating = label.As<TextEx>()) {
        translating->SetFormat(format, std::move(args));
    } else {
        label->SetText(FormatList(format, args));
    }
}

}  // namespace dralm
