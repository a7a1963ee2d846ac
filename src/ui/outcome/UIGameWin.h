#pragma once

#include "battle/level/GameData.h"
#include "engine/canvas/Button.h"
#include "ui/outcome/UIOutcomeWindow.h"
#include "ui/unlocks/UIUnlockProgress.h"

namespace dralm {

/// Closes a won level: pays the reward, shows how near the next soldier type or monster has come,
/// presents what was unlocked, and then offers the next level.
class UIGameWin final : public UIOutcomeWindow {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void OnClick_NextLevel();
    void OnClick_RewardAd();

private:
    void OnAwaked() override;
    void OnShowed(const EventPtr& evt) override;
    bool OnGameWin(const EventPtr& evt);

    Routine ShowWin(GameData outcome);
    Routine ShowSoldierProgress(UnlockSoldierTypeResult result);
    Routine ShowMonsterProgress(UnlockMonsterResult result);
    Routine FillProgress(std::shared_ptr<IconExcelData> icon, int from, int to, int full);
    // These two end when the player has closed the pop-up.
    Routine ShowUnlockSoldierUI(UnlockSoldierTypeResult result);
    Routine ShowUnlockMonsterUI(UnlockMonsterResult result);
    Routine MakeWayFor(EventPtr popupRequest);
    void OnPopupClosed();
    Routine DelayShowNextGame(float seconds);

    void OnVideoWatched();
    Routine ReceiveAdReward();
    void StartNextLevel();

    float m_delayShowWinTime = 2;
    float m_delayShowNextBtnTime = 1;
    Ref<Button> m_nextLevelBtn;
    Ref<Button> m_adRewardBtn;
    Ref<UIUnlockProgress> m_unlockPrgress;
    ObjLevel* m_curLevelData = nullptr;
    std::optional<ObjItem> m_gameWinReward;
    bool m_isPopupOpen = false;
    bool m_isDoubled = false;
};

}  // namespace dralm
