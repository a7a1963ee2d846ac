/*
 * Switches one star slot: Show turns the slot itself on and lets its argument decide about the
 * filled part, while Hide turns both off.
 */
#include "ui/campaign/UIStarItem.h"

#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(UIStarItem);

void UIStarItem::Describe(Fields& fields) {
    fields("m_completeObj", m_completeObj);
}

void UIStarItem::Show(bool complete) {
    Object().SetActive(true);
    CommonHelper::SetObjActive(m_completeObj, complete);
}

void UIStarItem::Hide() {
    Object().SetActive(false);
    CommonHelper::SetObjActive(m_completeObj, false);
}

}  // namespace dralm
