/*
 * Holds three concrete pop-ups built on the opening and closing hooks of the base class: a tip
 * that closes itself, a bag that empties its container, and a debug panel that changes gold and
 * language.
 */
#include "ui/popouts/Popouts.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "frame/utilities/CommonHelperUI.h"
#include "progress/player/ObjPlayer.h"
#include "tables/text/TolvarTextLocalization.h"

namespace dralm {

namespace {

void ChooseLanguageWith(Toggle& toggle, LANGUAGE language) {
    toggle.onValueChanged.Add([language](bool isOn) {
        // A toggle that goes off is ignored, so only the language just chosen is set.
        if (isOn) {
            TolvarTextLocalization::SetLanguage(language);
        }
    });
}

}  // namespace

DRALM_COMPONENT(Popout_Tips);

void Popout_Tips::Describe(Fields& fields) {
    PopoutBase::Describe(fields);
    fields("m_tipsTx", m_tipsTx);
    fields("m_showTime", m_showTime);
}

void Popout_Tips::OnStartShowPopout(const EventPtr& evt) {
    if (const auto tips = EventAs<ShowTipsArgs>(evt)) {
        CommonHelper::SetText(m_tipsTx, tips->m_tipsContent);
    }
}

void Popout_Tips::OnEndShowPopout() {
    // Waiting starts only after opening has ended, since Hide is ignored before that.
    StartRoutine(HideLater());
}

Routine Popout_Tips::HideLater() {
    co_await WaitRealSeconds(m_showTime);
    Hide();
}

DRALM_COMPONENT(Popout_Bag);

void Popout_Bag::Describe(Fields& fields) {
    PopoutBase::Describe(fields);
    fields("m_parent", m_parent);
}

void Popout_Bag::OnStartShowPopout(const EventPtr&) {
    CommonHelper::DestroyChildren(m_parent);
}

DRALM_COMPONENT(Popout_Debug);

void Popout_Debug::Describe(Fields& fields) {
    PopoutBase::Describe(fields);
    fields("m_goldInputField", m_goldInputField);
    fields("m_addGold", m_addGold);
    fields("m_conveyorSpeedInputField", m_conveyorSpeedInputField);
    fields("m_language_chinese", m_language_chinese);
    fields("m_language_english", m_language_english);
}

void Popout_Debug::OnCreate() {
    // The base call comes first because it connects the close button, the mask and the animation.
    PopoutBase::OnCreate();
    m_addGold->onClick.Add(this, &Popout_Debug::ChangeGold);
    ChooseLanguageWith(*m_language_chinese, LANGUAGE::SIMPLIFIED_CHINESE);
    ChooseLanguageWith(*m_language_english, LANGUAGE::ENGLISH);
    m_language_chinese->SetIsOn(TolvarTextLocalization::Language() == LANGUAGE::SIMPLIFIED_CHINESE);
}

void Popout_Debug::OnStartShowPopout(const EventPtr&) {
    m_goldInputField->SetText("100000000");
}

void Popout_Debug::ChangeGold() {
    // Text that is no number counts as zero, and zero changes nothing below.
    const double amount = ParseDouble(m_goldInputField->GetText()).value_or(0);
    // Infinity and NaN are turned away before they can reach the player's gold.
    if (!std::isfinite(amount)) {
        return;
    }
    if (amount > 0) {
        Player().AddItem(EItemId::Gold, amount);
    } else if (amount < 0) {
        // The sign is flipped because the reduction takes a positive amount: an entry of -250
        // removes 250.
        Player().ReduceItem(static_cast<int>(EItemId::Gold), -amount);
    }
}

}  // namespace dralm
