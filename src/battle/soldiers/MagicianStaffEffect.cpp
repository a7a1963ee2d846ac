/*
 * Switches the glow objects of a staff so that entries for the given skill are shown and the
 * others hidden. Each call sets every entry, so no earlier choice has to be remembered, and an ID
 * without an entry hides them all.
 */
#include "battle/soldiers/MagicianStaffEffect.h"

#include "frame/utilities/CommonHelper.h"

namespace dralm {

DRALM_COMPONENT(MagicianStaffEffect);

void MagicianStaffEffect::StaffEffect::Describe(Fields& fields) {
    fields("m_skillID", m_skillID);
    fields("m_effectObj", m_effectObj);
}

void MagicianStaffEffect::StaffEffect::Show() const {
    CommonHelper::SetObjActive(m_effectObj, true);
}

void MagicianStaffEffect::StaffEffect::Hide() const {
    CommonHelper::SetObjActive(m_effectObj, false);
}

void MagicianStaffEffect::SetShowEffect(int skillID) {
    for (const StaffEffect& effect : m_effects) {
        if (effect.m_skillID == skillID) {
            effect.Show();
        } else {
            effect.Hide();
        }
    }
}

}  // namespace dralm
