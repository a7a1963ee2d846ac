/*
 * Shows the price of the player's camp beside its pad. The first run picks the camp and shows or
 * hides the sign; each late frame then refreshes the number and its colour.
 */
#include "battle/buildings/CampPrice.h"

#include <string>

#include "battle/buildings/MilitaryCamp.h"
#include "battle/heroes/Character.h"
#include "battle/hub/DralmGameControl.h"
#include "engine/canvas/Text.h"

namespace dralm {

DRALM_COMPONENT(CampPrice);

void CampPrice::Describe(Fields& fields) {
    fields("m_label", m_label);
    fields("m_sign", m_sign);
    fields("m_enoughColor", m_enoughColor);
    fields("m_shortColor", m_shortColor);
}

void CampPrice::OnFirstRun() {
    Object().ForEachComponent<MilitaryCamp>([&](MilitaryCamp& camp) {
        // Takes the first blue camp on the object; any further ones are ignored.
        if (!m_camp && camp.m_soldierAlignment == EAlignment::Blue) {
            m_camp = &camp;
        }
    });
    if (m_sign) {
        m_sign->SetActive(!!m_camp);
    }
}

void CampPrice::OnLateFrame() {
    if (!m_camp || !m_label) {
        return;
    }
    const Ref<DralmGameControl> hub = DralmGameControl::Existing();
    const Ref<Character> hero = hub ? hub->GetCharacter(EAlignment::Blue) : nullptr;
    // Read anew each frame, so a price changed during play shows at once.
    const int price = m_camp->m_soldierPrice;
    m_label->SetText(std::to_string(price));
    // Without a hero the label takes the short colour.
    m_label->SetColor(hero && hero->HasStoneCount(price) ? m_enoughColor : m_shortColor);
}

}  // namespace dralm
