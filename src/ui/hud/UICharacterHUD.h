#pragma once

#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"

namespace dralm {

class BuildingManager;
class Character;

/// One camp's side of the head display: its hero's name and the life of all its buildings.
class UICharacterHUD final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetCharacter(Ref<Character> character);
    void SetBuildingManager(Ref<BuildingManager> manager);
    void SetMaxValue(float maxValue);
    void UpdateSlider();
    void SetName(const std::string& name);
    void SetCurValue(float value);

private:
    Ref<Text> m_nameTx;
    Ref<Slider> m_processSlider;
    Ref<BuildingManager> m_buildingMgr;
};

}  // namespace dralm
