#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "progress/soldiers/ESoldierType.h"

namespace dralm {

class Button;
class ObjSoldier;
class Text;

/// The card that raises the level of one soldier type: for gold, or for a video when gold is short.
class UIUpgradeTabItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(ObjSoldier& soldier);
    /// `level` is the one whose win unlocks the type; the card names the next.
    void SetUnlockLevel(int level);
    void SetUnlock(bool unlocked);
    /// The one video of this set of cards is used.
    void SetShownAD() { m_isAdShown = true; }

    void UpdateItemState();
    void UpdateButtonsState();

    Event<> m_onRewardAdShown;

private:
    void OnCreate() override;

    bool CanUpgrade() const;
    void OnClick_GoldUpgrade();
    void OnClick_AdUpgrade();
    void OnVideoWatched();
    void Upgrade();
    void UpdateRedDot() const;

    ESoldierType m_soldierType{};
    Ref<SceneObject> m_lockingObj;
    Ref<Text> m_unlockLevelTx;
    Ref<SceneObject> m_unlockedObj;
    Ref<Button> m_goldUpgradeBtn;
    Ref<Button> m_adUpgradeBtn;
    Ref<SceneObject> m_arrowObj;
    Ref<SceneObject> m_maxLevelObj;
    Ref<Text> m_goldUpgradePriceTx;
    Ref<Text> m_curValueTx;
    ObjSoldier* m_upgradeData = nullptr;
    bool m_isAdShown = false;
    std::string m_brenvikBtnEventName;
    std::string m_brenvikUpgradeEventName;
    bool m_showinAdBtn = false;
};

}  // namespace dralm
