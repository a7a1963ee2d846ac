#pragma once

#include "battle/units/EAlignment.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"

namespace dralm {

class Soldier;

/// Counts the blue soldiers towards the next summon, and then offers the button that calls the
/// monster.
class UIMonsterProgressHUD final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick_CreateMonster();
    void Show();
    void Hide();
    bool IsShowing() const { return m_showing; }

    bool m_bInitShow = true;  // shown from the press of start

private:
    void OnCreate() override;

    void OnGameStart();
    void OnSoldierCreated(EAlignment alignment);
    void OnMonsterCreated(Ref<Soldier> monster);
    void OnMonsterDeath(Ref<Soldier> monster);

    Ref<SceneObject> m_hudObj;
    Ref<Slider> m_progressSlider;
    Ref<Image> m_monsterIcon;
    Ref<Button> m_button;
    Ref<TweenAnimation> m_anim;
    bool m_showing = false;
};

/// Lets buttons decide before a battle whether the summon progress will be shown.
class UIButtonMonster final : public Component {
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    void OnClickShow() { Dralm_UI_MonsterStrat->m_bInitShow = true; }
    void OnClickHide() { Dralm_UI_MonsterStrat->m_bInitShow = false; }

private:
    Ref<UIMonsterProgressHUD> Dralm_UI_MonsterStrat;
};

}  // namespace dralm
