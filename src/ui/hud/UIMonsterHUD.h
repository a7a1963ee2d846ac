#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"

namespace dralm {

class Soldier;

/// The portrait, name and life of the blue monster while it is on the field.
class UIMonsterHUD final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateMonsterHP();
    void Show() { SetShowing(true); }
    void Hide() { SetShowing(false); }

private:
    void OnCreate() override;
    void OnFirstRun() override { Hide(); }
    void OnFrame() override;

    void OnMonsterCreate(Ref<Soldier> monster);
    void OnMonsterDeath(Ref<Soldier> monster);
    void SetShowing(bool showing);

    Ref<SceneObject> m_hudObj;
    Ref<Slider> m_monsterHpSlider;
    Ref<Text> m_monsterName;
    Ref<Image> m_monsterIcon;
    Ref<Soldier> m_monster;
    bool m_isShowing = false;
};

}  // namespace dralm
