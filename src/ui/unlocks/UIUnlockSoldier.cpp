/*
 * Fills the pop-up with the name and model of the camp that belongs to the soldier type in the
 * show event. The timing of the close button and the closing itself come from the base class.
 */
#include "ui/unlocks/UIUnlockSoldier.h"

#include "battle/buildings/CampPrefabs.h"
#include "frame/utilities/CommonHelperUI.h"
#include "ui/events/UIEvents.h"

namespace dralm {

namespace {

std::string CampName(ESoldierType type) {
    switch (type) {
    case ESoldierType::Archer:
        return "弓兵营";
    case ESoldierType::Magician:
        return "法师营";
    // Infantry, and any type without a case of its own.
    default:
        return "步兵营";
    }
}

}  // namespace

DRALM_COMPONENT(UIUnlockSoldier);

void UIUnlockSoldier::OnShowed(const EventPtr& evt) {
    UIUnlockWindow::OnShowed(evt);
    const auto request = EventAs<ShowUnlockSoldierEvent>(evt);
    if (!request) {
        return;
    }
    CommonHelper::SetText(m_nameTx, CampName(request->m_soldierType));
    if (m_showRoom) {
        // Empties the room first, so that the new camp does not join an earlier model.
        m_showRoom->Release();
        m_showRoom->CreateModel(CampPrefabs::GetBuildingPrefab(request->m_soldierType), 0);
    }
    m_onClosed = request->m_onClosed;
}

}  // namespace dralm
