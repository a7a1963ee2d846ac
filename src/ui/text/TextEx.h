#pragma once

#include <optional>

#include "engine/core/Format.h"
#include "ui/text/LocalizationTextHandler.h"

namespace dralm {

/// The game's label. It keeps the source text of what it is given and shows the translation, also
/// after a change of language.
class TextEx final : public Text {
public:
    void Describe(Fields& fields) override;

    /// Takes a source text or a translation.
    void SetText(const std::string& text) override;
    /// Arguments that are texts of the language tables are translated as well.
    void SetFormat(const std::string& format, std::vector<FormatArg> args);
    const std::string& OriginText() const { return m_originText; }

    void OnLanguageChange();

    LocalizationTextHandler m_LocalizationTextHandler;

private:
    void OnCreate() override;
    void OnActivate() override { m_LocalizationTextHandler.UpdateText(*this); }
    void OnDestroy() override;
    void PopulateMesh(CanvasMesh& mesh, const Area& area) override;
    void ShowOrigin();

    std::string m_originText;
    std::string m_translateText;
    std::optional<std::vector<FormatArg>> m_formatArgs;
};

namespace TextHelper {

/// Only a TextEx translates: `TextHelper::SetFormat(m_title, "关卡{0}", {level});`
void SetFormat(Ref<Text> label, const std::string& format, std::vector<FormatArg> args);

}  // namespace TextHelper
}  // namespace dralm
