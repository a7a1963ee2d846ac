/*
 * Sets a label's text and skips a null widget; a number is first turned into a short text.
 */
#include "ui/widgets/TolvarText.h"

#include "frame/utilities/NumberTexts.h"

namespace dralm {

DRALM_COMPONENT(TolvarText);

void CommonHelper::SetText(Ref<TolvarText> tx, const std::string& content) {
    if (tx) {
        tx->SetText(content);
    }
}

void CommonHelper::SetText(Ref<TolvarText> tx, double num) {
    SetText(tx, DoubleTool::ToStringUnit(num));
}

}  // namespace dralm
