#pragma once

#include <array>

#include "frame/events/GameEvent.h"
#include "ui/upgrades/UIUpgradeTabItem.h"

namespace dralm {

/// The three upgrade cards. Between them they offer one upgrade for a video.
class UIUpgradeTabs final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    EventMap GetEventMap();
    std::array<Ref<UIUpgradeTabItem>, 3> Cards() const;
    void InitTabs();
    void InitTab(UIUpgradeTabItem& card, ObjSoldier& soldier);
    bool UpgradeItemCount(const EventPtr& evt);
    void OnShownAD();

    Ref<UIUpgradeTabItem> m_upgradeInfantry;
    Ref<UIUpgradeTabItem> m_upgradeArcher;
    Ref<UIUpgradeTabItem> m_upgradeMagician;
};

}  // namespace dralm
