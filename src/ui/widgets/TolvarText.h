#pragma once

#include "ui/text/TextEx.h"
#include "ui/widgets/TolvarUIBase.h"

namespace dralm {

class TolvarText final : public TolvarUIBase {
public:
    TolvarText() : TolvarUIBase("TolvarBase - Text") {}

    Ref<TextEx> GetLabel() { return Element(m_text, UIElementType::Text); }
    const std::string& GetText() { return GetLabel()->GetText(); }
    void SetText(const std::string& text) { GetLabel()->SetText(text); }
    void SetFormat(const std::string& format, std::vector<FormatArg> args) {
        GetLabel()->SetFormat(format, std::move(args));
    }

private:
    void OnCreate() override { GetLabel(); }

    Ref<TextEx> m_text;
};

namespace CommonHelper {

// Each accepts a missing widget.
void SetText(Ref<TolvarText> tx, const std::string& content);
/// As a short text such as 1.23K.
void SetText(Ref<TolvarText> tx, double num);

}  // namespace CommonHelper
}  // namespace dralm
