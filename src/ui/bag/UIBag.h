#pragma once

#include "ui/windows/UIBase.h"

namespace dralm {

class TolvarTab;
class UIBagContent;
class UISystemTitlebar;

/// The bag: a tab for each category of items.
class UIBag final : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

private:
    void OnShowed(const EventPtr& evt) override;

    Ref<UISystemTitlebar> m_titlebar;
    Ref<TolvarTab> m_bagTab;
    Ref<UIBagContent> m_bagContent;
};

}  // namespace dralm
