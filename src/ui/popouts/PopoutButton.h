#pragma once

#include "engine/canvas/Button.h"
#include "frame/events/PopoutEvents.h"
#include "ui/windows/UIBase.h"

namespace dralm {

/// Makes the button on its object ask for a pop-up.
class PopoutButton : public UIBase {
public:
    void Describe(Fields& fields) override;

    virtual EventPtr ClickEventArgs() const {
        return std::make_shared<ShowPopoutArgs>(m_popoutType);
    }
    virtual void OnClicked_Button();

protected:
    void OnAwaked() override;

private:
    Ref<Button> m_btn;
    EPopoutType m_popoutType = EPopoutType::None;
};

}  // namespace dralm
