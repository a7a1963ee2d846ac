/*
 * Fills one goal's picture and its two texts in a single call; a number of 0 leaves its text
 * blank, while a count of 0 is still written out.
 */
#include "ui/campaign/UILevelGoalItem.h"

namespace dralm {

DRALM_COMPONENT(UILevelGoalItem);

void UILevelGoalItem::Describe(Fields& fields) {
    fields("m_numIcon", m_numIcon);
    fields("m_numTx", m_numTx);
    fields("m_countTx", m_countTx);
}

void UILevelGoalItem::SetData(int number, int count, std::shared_ptr<Sprite> sprite) {
    m_numTx->SetText(number == 0 ? "" : std::to_string(number));
    m_countTx->SetText(std::to_string(count));
    m_numIcon->SetSprite(std::move(sprite));
}

}  // namespace dralm
