/*
 * Keeps the list of registered labels and passes each change of language on to them. Labels enter
 * and leave the list themselves, when they are created and destroyed.
 */
#include "ui/text/TolvarTextManager.h"

#include "tables/text/TolvarTextLocalization.h"
#include "ui/text/TextEx.h"

namespace dralm {

TolvarTextManager::TolvarTextManager() {
    TolvarTextLocalization::LanguageChanged().Add(this, &TolvarTextManager::OnLanguageChange);
}

void TolvarTextManager::UnregisterText(Ref<TextEx> label) {
    // Removes one entry at most; a label that was not registered is ignored.
    const auto found = std::find(m_labelList.begin(), m_labelList.end(), label);
    if (found != m_labelList.end()) {
        m_labelList.erase(found);
    }
}

void TolvarTextManager::OnLanguageChange() {
    for (const Ref<TextEx>& label : m_labelList) {
        if (label) {
            Guarded([&] { label->OnLanguageChange(); });
        }
    }
}

}  // namespace dralm
