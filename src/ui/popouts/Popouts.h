// The pop-ups that do more than open and close.
#pragma once

#include "engine/canvas/InputField.h"
#include "engine/canvas/Toggle.h"
#include "ui/popouts/PopoutBase.h"

namespace dralm {

/// A line of text that goes away by itself, also while game time stands still.
class Popout_Tips final : public PopoutBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnStartShowPopout(const EventPtr& evt) override;
    void OnEndShowPopout() override;
    Routine HideLater();

    Ref<Text> m_tipsTx;
    float m_showTime = 2;
};

class Popout_Bag final : public PopoutBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnStartShowPopout(const EventPtr& evt) override;

    Ref<Transform> m_parent;  // of the bag's cells
};

/// For developers: gives or takes gold, and switches the language.
class Popout_Debug final : public PopoutBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStartShowPopout(const EventPtr& evt) override;
    void ChangeGold();

    Ref<InputField> m_goldInputField;
    Ref<Button> m_addGold;
    Ref<InputField> m_conveyorSpeedInputField;
    Ref<Toggle> m_language_chinese;
    Ref<Toggle> m_language_english;
};

}  // namespace dralm
