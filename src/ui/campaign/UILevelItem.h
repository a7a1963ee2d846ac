#pragma once

#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "ui/campaign/UIStarItem.h"

namespace dralm {

class ObjLevel;
struct LEVEL_DATA;

/// The button of one level in the list. Its object is named after the level: "Level7".
class UILevelItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetData(const LEVEL_DATA& row);
    void ShowStars(int count);
    void ShowPassed() { ShowLook(true, true); }
    void ShowUnlock() { ShowLook(true, false); }
    void ShowLocking() { ShowLook(false, false); }
    void OnClick_ShowLevelDetail();

private:
    void OnFirstRun() override;
    void ShowLook(bool unlocked, bool passed);

    Ref<Text> m_levelName;
    Ref<SceneObject> m_lockingObj;
    Ref<SceneObject> m_unlockObj;
    Ref<SceneObject> m_passedObj;
    Ref<SceneObject> m_openObj;  // marks a level that waits to be won
    std::vector<Ref<UIStarItem>> m_stars;
    Ref<Button> m_button;
    const LEVEL_DATA* m_levelExcelData = nullptr;
    ObjLevel* m_objLevelData = nullptr;
};

}  // namespace dralm
