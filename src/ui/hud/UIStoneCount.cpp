/*
 * Polls the blue hero's stone count each frame and rewrites the text only when it differs from the
 * number last shown. m_stoneCount remembers that number, and the first run writes 0 so that text
 * and memory start out equal.
 */
#include "ui/hud/UIStoneCount.h"

#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "frame/utilities/CommonHelperUI.h"

namespace dralm {

DRALM_COMPONENT(UIStoneCount);

void UIStoneCount::Describe(Fields& fields) {
    fields("m_stoneCountTx", m_stoneCountTx);
}

void UIStoneCount::OnFrame() {
    // Asked anew each time: closing the role shop replaces the hero.
    const Ref<DralmGameControl> hub = DralmGameControl::Existing();
    // Without a hub or a hero the last number stays on screen.
    const Ref<Character> hero = hub ? hub->GetCharacter(EAlignment::Blue) : nullptr;
    if (hero && hero->m_charData->m_stoneCount != m_stoneCount) {
        ShowCount(hero->m_charData->m_stoneCount);
    }
}

void UIStoneCount::ShowCount(int count) {
    m_stoneCount = count;
    CommonHelper::SetText(m_stoneCountTx, count);
}

}  // namespace dralm
