#pragma once

#include "battle/units/EAlignment.h"
#include "engine/canvas/Text.h"
#include "ui/windows/UIBase.h"

namespace dralm {

class Character;

/// Counts down the wait of a camp's dead hero.
class UIRebornCountDown final : public UIBase {
public:
    void Describe(Fields& fields) override;

    void OnGameOver();
    void UpdateTimeTx(int seconds);

private:
    void OnStarted() override;
    void OnShowed(const EventPtr& evt) override;
    void OnHided(const EventPtr&) override { m_showing = false; }
    void OnFrame() override;
    void OnCharacterDeath(Ref<Character> character);
    /// Asked anew each time: closing the role shop replaces the blue hero.
    Ref<Character> Hero() const;

    EAlignment m_alignment = EAlignment::Blue;
    Ref<Text> m_countDownTx;
    Ref<Text> m_charNameTx;
    bool m_showing = false;
    float m_rebornTime = 0;
    float m_timer = 0;
};

}  // namespace dralm
