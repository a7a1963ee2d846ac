/*
 * Listens for stones collected through the hub and has the tips manager create a text at the
 * hero's top node, so a stoneCount of 3 reads "+3".
 */
#include "ui/level/UIGame.h"

#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "engine/core/Format.h"

namespace dralm {

DRALM_COMPONENT(UIGame);

void UIGame::Describe(Fields& fields) {
    fields("m_collectStoneTips", m_collectStoneTips);
}

void UIGame::OnFirstRun() {
    DralmGameControl::Instance()->OnStoneCollected.Add(this, &UIGame::OnCollectStone);
}

void UIGame::OnCollectStone(Ref<Character> hero, int stoneCount) {
    m_collectStoneTips->CreateTips(hero->GetTopNode(), Format("+{0}", stoneCount));
}

}  // namespace dralm
