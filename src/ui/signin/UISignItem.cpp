/*
 * Fills one cell of the sign-in list from its table row, and switches its received and locked
 * marks on request.
 */
#include "ui/signin/UISignItem.h"

#include "frame/utilities/CommonHelper.h"
#include "tables/Tables.h"
#include "ui/widgets/TableList.h"
#include "ui/widgets/TolvarText.h"

namespace dralm {
namespace {

constexpr int ItemRewardType = 1;

}  // namespace

DRALM_COMPONENT(UISignItem);

void UISignItem::Describe(Fields& fields) {
    fields("m_day", m_day);
    fields("m_icon", m_icon);
    fields("m_recived", m_recived);
    fields("m_locking", m_locking);
}

void UISignItem::FillData(const DataList& rows, int index) {
    // The cell keeps a pointer to the row, not a copy, so the table has to outlive it.
    m_signData = &RowAt<SIGN_ACTIVITY_DATA>(rows, index);
    m_day->SetFormat(SignInDayFormat(), {Day()});

    const ITEMS_DATA* item = DICT_ITEMS::Para().Find(m_signData->REWARD);
    // For another reward type, an unknown item or an empty icon name, the picture stays as it was.
    if (RewardType() == ItemRewardType && item && !item->ICON.empty()) {
        m_icon->CreateSprite(item->ATLAS, item->ICON);
    }
    m_icon->SetCount(m_signData->REWARD_COUNT);
    // A count of 1 is hidden, while 5 is shown.
    CommonHelper::SetObjActive(m_icon->m_countLabel, m_signData->REWARD_COUNT != 1);
}

void UISignItem::UpdateSignState(bool isSigned, bool unlocked) {
    CommonHelper::SetObjActive(m_recived, isSigned);
    CommonHelper::SetObjActive(m_locking, !unlocked);
}

int UISignItem::RewardType() const {
    return m_signData ? m_signData->REWARD_TYPE : 0;
}

int UISignItem::Day() const {
    return m_signData ? m_signData->DAY : 0;
}

}  // namespace dralm
