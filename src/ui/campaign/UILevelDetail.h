#pragma once

#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/campaign/UIStarItem.h"
#include "ui/windows/UIBase.h"

namespace dralm {

class ObjLevel;
struct LEVEL_DATA;

/// Presents the level that was picked from the list, and starts it.
class UILevelDetail final : public UIBase {
public:
    void Describe(Fields& fields) override;
    EventMap GetUIEventMap() override;

    void OnClick_StartPlay();
    void OnClick_Hide();
    /// Fills the slots one after the other.
    Routine ShowStars(int count);

private:
    void OnStarted() override;
    void OnShowed(const EventPtr& evt) override;
    void OnHided(const EventPtr& evt) override;

    Ref<Button> m_playBtn;
    Ref<Button> m_closeBtn;
    Ref<Text> m_levelNameTx;
    Ref<Text> m_levelNumberTx;
    Ref<Image> m_chapterIcon;
    std::vector<Ref<UIStarItem>> m_stars;
    float m_starShowDelay = 0.25f;
    const LEVEL_DATA* m_levelExcelData = nullptr;
    ObjLevel* m_objLevelData = nullptr;
    RoutineHandle m_showStarCoroutine;
};

}  // namespace dralm
