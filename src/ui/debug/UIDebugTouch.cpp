/*
 * Copies three input fields into the blue hero's movement on each frame. The first frame that
 * finds the movement fills the fields from it, so the panel starts with the values in use. After
 * that the fields win: while they hold numbers, they overwrite other changes to these values, also
 * on a hero who appears later.
 */
#include "ui/debug/UIDebugTouch.h"

#include "battle/heroes/Character.h"
#include "battle/heroes/MoveBehavior.h"
#include "battle/hub/DralmGameControl.h"
#include "engine/canvas/InputField.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace dralm {
namespace {

// Gives null if the hub, the hero or the component is absent, so the caller needs just one check.
Ref<MoveBehavior> FindPlayerMovement() {
    const Ref<DralmGameControl> hub = DralmGameControl::Existing();
    const Ref<Character> hero = hub ? hub->GetCharacter(EAlignment::Blue) : nullptr;
    return hero ? hero->GetComponent<MoveBehavior>() : nullptr;
}

void Apply(const InputField& field, float& parsed, float& tuned) {
    // Text that does not parse, such as an emptied field, leaves both numbers as they were.
    if (const std::optional<float> value = ParseFloat(field.GetText())) {
        parsed = *value;
        tuned = parsed;
    }
}

}  // namespace

DRALM_COMPONENT(UIDebugTouch);

void UIDebugTouch::Describe(Fields& fields) {
    fields("m_moveSpeed", m_moveSpeed);
    fields("m_randiusMiss", m_randiusMiss);
    fields("m_randiusRound", m_randiusRound);
}

void UIDebugTouch::OnFrame() {
    const Ref<MoveBehavior> movement = FindPlayerMovement();
    if (!movement) {
        return;
    }
    TouchInput& joystick = movement->m_touchInput;
    // The exchange sets the flag and returns its old value, so this block runs once. It sits after
    // the null check so that the one filling is not spent before there is a hero to read from.
    if (!std::exchange(m_filled, true)) {
        m_moveSpeed->SetText(ToText(movement->m_moveSpeed));
        m_randiusMiss->SetText(ToText(joystick.m_RadiusMiss));
        m_randiusRound->SetText(ToText(joystick.m_RadiusRound));
    }
    Apply(*m_moveSpeed, moveSpeed, movement->m_moveSpeed);
    Apply(*m_randiusMiss, randiusMiss, joystick.m_RadiusMiss);
    Apply(*m_randiusRound, randiusRound, joystick.m_RadiusRound);
}

}  // namespace dralm
